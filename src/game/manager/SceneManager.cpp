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
}

void SceneManager::renmoveCache() {
    // The scene that is leaving still shows its pictures. The director frees it at the end of the
    // step in which the change ends, so the step after that finds them unused.
    tidying = scheduler().every(0, [this] {
        if (director().isChangingScene())
            return;
        // First, for an armature's data holds its sheet.
        armatureStore().removeUnused();
        textureCache().removeUnusedTextures();
        tidying.cancel();
    });
}

SceneManager& sceneManager() {
    return service<SceneManager>();
}

} // namespace quillmora
