/*
 * Adds a one-time effect to a container, taking its file name from the movement's name.
 */
#include "game/view/battle/element/EffectCreator.h"

#include "game/util/Display.h"

namespace quillmora::EffectCreator {

void createEffect(Node& container, std::string_view name, Vector2D position) {
    if (name.empty())
        return;
    // Only a single character after the underscore counts: "effect_001_12" is kept whole.
    const bool hasSuffix = name.size() > 2 && name[name.size() - 2] == '_';
    const std::string file(hasSuffix ? name.substr(0, name.size() - 2) : name);
    container.addChild(display::createEffect(file, std::string(name), {.waitForEnd = true}))
        .setPosition(position);
}

} // namespace quillmora::EffectCreator
