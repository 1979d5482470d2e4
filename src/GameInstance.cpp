#include "GameInstance.h"

#include "game/data/Tables.h"
#include "game/manager/SharedManager.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/Files.h"
#include "sdk/DPayCenter.h"
#include "sdk/HostEvents.h"

#include <array>

namespace quillmora::GameInstance {
namespace {

constexpr std::array sheets{
    "ui01", "ui02", "newmap_01_Plist", "newmap_02_Plist", "newmap_03_Plist", "newmap_04_Plist",
};

void loadSheets() {
    for (const std::string sheet : sheets)
        textureCache().addSpriteFrames(sheet + ".plist", sheet + ".png");
}

} // namespace

std::vector<std::string> firstPictures(const std::string& packagePath) {
    const Files package(Files::pathsBelow(packagePath));
    std::vector<std::string> paths;
    for (const std::string sheet : sheets)
        if (const std::vector<std::string> copies = package.findAll(sheet + ".png"); !copies.empty())
            paths.push_back(copies.front());
    return paths;
}

void startUp() {
    dPayCenter().loadFlags();
    loadUpdatableTables();
    loadSheets();
    sharedManager().start();
    connectToHost();
}

} // namespace quillmora::GameInstance
