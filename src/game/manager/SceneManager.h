#pragma once

#include "game/const/Scene.h"
#include "game/manager/ScreenFactory.h"
#include "game/view/base/BaseScene.h"
#include "platform/core/Subscription.h"

namespace quillmora {

/// Shows one scene at a time. Scenes are replaced, never stacked.
class SceneManager {
public:
    /// The length of the game's one transition, a fade through black.
    static constexpr double fade = 0.6;

    /// The new scene is current at once; the old one stays valid until the end of the step.
    template <class Param>
    void changeScene(SceneName<Param> name, std::type_identity_t<Param> param = {}, double fadeSeconds = 0) {
        changeScene(name.path, std::move(param), fadeSeconds);
    }
    void changeScene(std::string_view path, const std::any& param = {}, double fadeSeconds = 0);

    /// The scene made last, which takes tips, flights and dialogs. While a scene's constructor runs
    /// this is still the one before it.
    BaseScene& currentScene() const { return *current; }
    const std::string& currentSceneName() const { return currentPath; }

    /// Drops every texture that no node uses, and the armatures that hold them but show nothing, once
    /// the scene that is leaving has gone. The battle asks for it as it leaves.
    void renmoveCache();

    ScreenFactory<BaseScene>& factory() { return scenes; }

private:
    ScreenFactory<BaseScene> scenes;
    Weak<BaseScene> current;
    std::string currentPath;
    /// Waits for the leaving scene to be freed, to drop what only it showed.
    Subscription tidying;
};

SceneManager& sceneManager();

} // namespace quillmora
