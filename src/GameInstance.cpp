#include "GameInstance.h"

#include "game/data/Tables.h"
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

} // namespace

void startUp() {
    dPayCenter().loadFlags();
    loadUpdatableTables();
    loadSheets();
    sharedManager().start();
    connectToHost();
}

} // namespace quillmora::GameInstance
