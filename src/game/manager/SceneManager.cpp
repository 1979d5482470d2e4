#include "game/manager/SceneManager.h"

#include "game/manager/DialogManager.h"
#include "platform/animation/ArmatureStore.h"
#include "platform/core/Engine.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"

namespace quillmora {

void SceneManager::changeScene(std::string_view path, const std::any& param, double fadeSeconds) {
    std::unique_ptr<BaseScene> scene = scenes.make(path, param);
    // Or the backdrops of all the scenes ever visited would stay in memory.
    renmoveCache();
    dialogManager().forgetOpenDialogs();
    current = *scene;
    currentPath = path;
    director().replaceScene(std::move(scene), fadeSeconds);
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
