/*
 * Loads what an update may have replaced and then starts the rest: flags, tables and sprite sheets
 * are loaded first, and only after them do the shared manager and the host connection start.
 */
#include "GameInstance.h"

#include "game/data/Tables.h"
#include "game/manager/FirstSheets.h"
#include "game/manager/SharedManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Files.h"
#include "sdk/DPayCenter.h"
#include "sdk/HostEvents.h"

namespace quillmora::GameInstance {

std::vector<std::string> firstPictures(const std::string& packagePath) {
    const Files package(Files::pathsBelow(packagePath));
    std::vector<std::string> paths;
    // A sheet that the package lacks is skipped, so the result can be shorter than the list of
    // names.
    for (const std::string sheet : firstSheets::names)
        if (const std::vector<std::string> copies = package.findAll(sheet + ".png"); !copies.empty())
            paths.push_back(copies.front());
    return paths;
}

void startUp() {
    dPayCenter().loadFlags();
    loadUpdatableTables();
    firstSheets::loadAfresh();
    // A package copy that an update has replaced was decoded for nothing.
    if (Renderer* renderer = environment().renderer)
        renderer->getDecoder().forgetAhead();
    sharedManager().start();
    connectToHost();
}

} // namespace quillmora::GameInstance
