#include "GameInstance.h"

#include "game/data/Tables.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "platform/render/TextureCache.h"
#include "sdk/DPayCenter.h"
#include "sdk/HostEvents.h"

namespace quillmora::GameInstance {
namespace {

void loadSheets() {
    for (const std::string sheet :
         {"ui01", "ui02", "newmap_01_Plist", "newmap_02_Plist", "newmap_03_Plist", "newmap_04_Plist"})
        textureCache().addSpriteFrames(sheet + ".plist", sheet + ".png");
}

void enterFirstScene() {
    const auto& tutorials = sharedManager().readData(Config::Events);
    const auto city = tutorials.find("city");
    const bool hasSeenStory = city != tutorials.end() && city->second != 0;
    global().lastPoint = sharedManager().readData(Config::POINT);
    sceneManager().changeScene(hasSeenStory ? Scene::City : Scene::Drama);
}

} // namespace

void startUp() {
    dPayCenter().loadFlags();
    loadUpdatableTables();
    loadSheets();
    enterFirstScene();
    connectToHost();
}

} // namespace quillmora::GameInstance
