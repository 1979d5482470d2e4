#pragma once

#include "game/const/Dialog.h"
#include "game/manager/ScreenFactory.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

struct DialogOptions {
    /// What the dimmer fades to, when it is the only one.
    int layerOpacity = 255;
    /// False skips the pop-in, as does a parameter with a false `isTween` of its own.
    bool isTween = true;
};

/// Opens dialogs on the current scene, each over a dimmer of its own and each path at most once.
class DialogManager {
public:
    /// A dialog that is open already only becomes the current one.
    template <class Param>
    void open(DialogName<Param> name, std::type_identity_t<Param> param = {}, DialogOptions options = {}) {
        if constexpr (requires { param.isTween; })
            options.isTween = options.isTween && param.isTween;
        open(name.path, std::move(param), options);
    }
    void open(std::string_view path, const std::any& param = {}, DialogOptions options = {});

    void close(std::string_view path);
    bool isOpen(std::string_view path) const { return getDialogByName(path) != nullptr; }
    DialogBase* getDialogByName(std::string_view path) const;
    /// The open dialog that is drawn above all others, whichever is current.
    DialogBase* topDialog() const;

    /// The dialog opened last; none once any dialog has closed.
    DialogBase* curDialog() const { return current.get(); }
    /// The last part of that dialog's path, or "".
    const std::string& curDialogName() const { return currentName; }
    /// False from the opening of a dialog to the end of its pop-in.
    bool isActionNotRun() const { return poppedIn; }

    /// At a change of scene: the open dialogs leave with the old one.
    void forgetOpenDialogs() { dialogs.clear(); }

    ScreenFactory<DialogBase>& factory() { return kinds; }

private:
    struct OpenDialog {
        std::string path;
        Weak<DialogBase> dialog;
    };

    void show(std::string_view path, std::unique_ptr<DialogBase> made, DialogOptions options);
    void remove(DialogBase& dialog);
    void clearCurrent();

    ScreenFactory<DialogBase> kinds;
    /// In the order opened.
    std::vector<OpenDialog> dialogs;
    Weak<DialogBase> current;
    std::string currentName;
    bool poppedIn = false;
};

DialogManager& dialogManager();

/// Where every screen sends a player who is short of diamonds.
void openDiamondShop();

} // namespace quillmora
