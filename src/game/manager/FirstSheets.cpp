/*
 * Adds the six sheets to the texture cache; `loadAfresh` forgets every one first, so that `load`
 * reads the files again.
 */
#include "game/manager/FirstSheets.h"

#include "platform/render/TextureCache.h"

#include <string>

namespace quillmora::firstSheets {

void load() {
    for (const std::string sheet : names)
        textureCache().addSpriteFrames(sheet + ".plist", sheet + ".png");
}

void loadAfresh() {
    for (const std::string sheet : names)
        textureCache().forgetSpriteFrames(sheet + ".plist", sheet + ".png");
    load();
}

} // namespace quillmora::firstSheets
