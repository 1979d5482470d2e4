#pragma once

#include "game/manager/DialogManager.h"
#include "game/manager/SceneManager.h"
#include "support/Harness.h"

namespace quillmora {

/// The whole game, started as the program starts it and stepped up to its first playable scene.
class GameHarness : public Harness {
public:
    explicit GameHarness(HarnessOptions options = {});

    /// Quits and starts again on the same save.
    void restart();
    void restart(HarnessOptions newOptions);
    /// Starts again on what a killed game would have left: only what was flushed.
    void restartAfterKill();
    /// The same, on what it left in that folder, a copy of the writable one.
    void restartAfterKill(const std::string& leftBehind);

    /// From now on no scene shows a tutorial, restarts included; or they all do again.
    void showTutorials(bool areShown);

    template <class Param>
    BaseScene& enter(SceneName<Param> name, std::type_identity_t<Param> param = {}) {
        sceneManager().changeScene(name, std::move(param));
        step();
        return scene();
    }
    /// A scene with nothing on it, to open a dialog over.
    BaseScene& enterBlankScene();

    /// Opens the dialog on the current scene and waits for its pop-in.
    template <class Param>
    DialogBase& open(DialogName<Param> name, std::type_identity_t<Param> param = {}) {
        dialogManager().open(name, std::move(param));
        run(popInSeconds);
        return dialog();
    }

    static BaseScene& scene() { return sceneManager().currentScene(); }
    /// The topmost open dialog; an error when there is none.
    static DialogBase& dialog();
    template <class Param>
    static bool isOn(SceneName<Param> name) {
        return sceneManager().currentSceneName() == name.path && scene().isRunning();
    }
    template <class Param>
    static bool isOpen(DialogName<Param> name) {
        return dialogManager().isOpen(name.path);
    }
    /// The opacity of each dialog's dimmer, from the lowest up.
    static std::vector<int> dimmerOpacities();

    /// Leaves a picture of the window in build/<preset>/screens/, under that name.
    void keepPicture(std::string_view name);

    /// Taps the child at the path in the topmost dialog.
    void press(std::string_view path) { tap(dialog().child(path)); }
    /// What the label or the button at the path in the topmost dialog says.
    static std::string textAt(std::string_view path);
    /// The floating tips on screen, the oldest first.
    static std::vector<std::string> tips();

    static constexpr double popInSeconds = 0.5;

private:
    void start();
};

} // namespace quillmora
