/*
 * Takes a new engine as far as the load scene, and tells when that scene has been left behind.
 */
#include "Startup.h"

#include "GameInstance.h"
#include "GameMgr.h"
#include "Screens.h"
#include "game/data/Tables.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace quillmora {

void startGame() {
    guarded([] {
        if (device().platform == "windows" && environment().renderer)
            environment().renderer->showStatistics(true);
        // This comes first, because the change to the load scene below needs its class to be
        // registered.
        registerScreens();
        loadPackageTables();
        sharedManager().init();
        sceneManager().changeScene(Scene::Load, {GameInstance::startUp});
#ifdef QUILLMORA_DEVELOPMENT
        gameMgr().Init();
#endif
    });
}

bool isGameReady() {
    const std::string& scene = sceneManager().currentSceneName();
    // The current scene itself is asked for only once there is a name.
    return !scene.empty() && scene != Scene::Load.path && sceneManager().currentScene().isRunning();
}

} // namespace quillmora
