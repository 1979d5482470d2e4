#include "game/view/battle/element/EffectCreator.h"

#include "game/const/ResPath.h"
#include "game/util/Display.h"

namespace quillmora::EffectCreator {

Armature& addArmature(Node& container, std::string_view effectName, Vector2D position) {
    auto& effect = container.add<Armature>(fmt::format("{0}{1}/{1}", Prefix::PRES_EFFECT, effectName));
    effect.setPosition(position);
    return effect;
}

void createEffect(Node& container, std::string_view name, Vector2D position) {
    if (name.empty())
        return;
    const bool hasSuffix = name.size() > 2 && name[name.size() - 2] == '_';
    const std::string file(hasSuffix ? name.substr(0, name.size() - 2) : name);
    container.addChild(display::createEffect(file, std::string(name), {.waitForEnd = true}))
        .setPosition(position);
}

} // namespace quillmora::EffectCreator
