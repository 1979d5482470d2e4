#include "game/manager/SceneManager.h"

#include "game/manager/DialogManager.h"
#include "platform/animation/ArmatureStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"

namespace quillmora {

void SceneManager::changeScene(std::string_view path, const std::any& param, double fadeSeconds) {
    std::unique_ptr<BaseScene> scene = scenes.make(path, param);
    dialogManager().forgetOpenDialogs();
    current = *scene;
    currentPath = path;
    director().replaceScene(std::move(scene), fadeSeconds);
    // Or the backdrops of all the scenes ever visited would stay in memory. The director frees the old
    // scene at the end of a step, so the step after that finds its pictures unused.
    tidying = scheduler().every(0, [this] {
        if (director().isChangingScene())
            return;
        renmoveCache();
        tidying.cancel();
    });
}

void SceneManager::renmoveCache() {
    // First, for an armature's data holds its sheet.
    armatureStore().removeUnused();
    textureCache().removeUnusedTextures();
}

SceneManager& sceneManager() {
    return service<SceneManager>();
}

} // namespace quillmora
