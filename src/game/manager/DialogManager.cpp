/*
 * Keeps the list of open dialogs and which one is current. open() has the factory make a dialog
 * unless its path is already listed, and show() puts it on the scene over its own dimmer and
 * listens for its close event. That event leads to remove(), the one place where a single dialog
 * leaves the list; close() merely asks the dialog to close.
 */
#include "game/manager/DialogManager.h"

#include "game/manager/SceneManager.h"
#include "game/view/base/MaskLayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/scene/TouchDispatcher.h"

namespace quillmora {

void DialogManager::open(std::string_view path, const std::any& param, DialogOptions options) {
    // For a path that is already open, the parameter and options go unused.
    if (!isOpen(path))
        show(path, kinds.make(path, param), options);
    // Looked up afresh, so a dialog that has closed during its own opening does not become
    // current.
    if (DialogBase* dialog = getDialogByName(path)) {
        current = *dialog;
        currentName = splitEnd(path, ".");
    }
}

void DialogManager::show(std::string_view path, std::unique_ptr<DialogBase> made, DialogOptions options) {
    // The touch in progress ends as a cancelled one, so that a line held under the dimmer is not played.
    touchDispatcher().cancel();
    BaseScene& scene = sceneManager().currentScene();
    // Only the lowest dimmer darkens the scene.
    const MaskOptions dimming = dialogs.empty() ? MaskOptions{.opacity = options.layerOpacity}
                                                : MaskOptions{.opacity = 0, .fadeSeconds = 0};
    DialogBase& dialog = *made;
    // Added before the dialog, so that it lies beneath it.
    dialog.dimmer = scene.addToDialogLayer(std::make_unique<MaskLayer>(stageSize(), dimming));
    dialog.funOpenCallBack = [this] { poppedIn = true; };
    dialog.addEventListener(EVENT_CLOSE_DIALOG, [this, &dialog](const DialogBase* closing) {
        // The event names the dialog that is closing, and only that one may be removed.
        if (closing == &dialog)
            remove(dialog);
    });
    dialogs.push_back({std::string(path), dialog});
    // Without a pop-in there is nothing to wait for. With one, funOpenCallBack sets this, so it
    // must be cleared before popIn() starts.
    poppedIn = !options.isTween;

    dialog.stageCenter();
    scene.addToDialogLayer(std::move(made));
    if (options.isTween)
        dialog.popIn();
}

void DialogManager::remove(DialogBase& dialog) {
    // Happens whichever dialog closes, even if another was current.
    clearCurrent();
    std::erase_if(dialogs, [&](const OpenDialog& listed) { return listed.dialog.get() == &dialog; });
    // The dimmers left keep their own opacity, so a later dialog left alone stands undimmed.
    dialog.maskLayer().removeFromParent();
    dialog.removeFromParent();
    // Comes last, when the path is no longer listed, so a dialog may be opened again under it from
    // here.
    dialog.onClosed();
}

void DialogManager::close(std::string_view path) {
    if (DialogBase* dialog = getDialogByName(path))
        dialog->close();
    clearCurrent();
}

DialogBase* DialogManager::getDialogByName(std::string_view path) const {
    const auto found = std::ranges::find(dialogs, path, &OpenDialog::path);
    return found == dialogs.end() ? nullptr : found->dialog.get();
}

DialogBase* DialogManager::topDialog() const {
    return dialogs.empty() ? nullptr : dialogs.back().dialog.get();
}

void DialogManager::clearCurrent() {
    current = {};
    currentName.clear();
}

DialogManager& dialogManager() {
    return service<DialogManager>();
}

void openDiamondShop() {
    // The tab reaches only a newly made shop; one already open just becomes current.
    dialogManager().open(Dialog::shop, {.num = ShopTab::diamonds});
}

} // namespace quillmora
