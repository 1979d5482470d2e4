/*
 * Builds layouts and armatures from resource files, and lets an effect report its end and remove
 * itself through its own movement events.
 */
#include "game/util/Display.h"

#include "game/const/ResPath.h"
#include "platform/animation/ArmatureStore.h"
#include "platform/ui/Layout.h"

namespace quillmora::display {

std::unique_ptr<Node> createUI(const std::string& fileName) {
    return loadLayout(fileName);
}

std::unique_ptr<Armature> createArmature(const std::string& path, std::string_view movement) {
    auto armature = std::make_unique<Armature>(path);
    if (!movement.empty())
        armature->play(movement);
    return armature;
}

std::unique_ptr<Armature> createEffect(const std::string& name, const std::string& movement,
                                       EffectOptions options) {
    // The name serves as both folder and file: "hit" becomes "hit/hit" after the prefix.
    auto made = createArmature(fmt::format("{0}{1}/{1}", Prefix::PRES_EFFECT, name), movement);
    // The reference stays good when the pointer is handed to the caller, because the armature
    // itself does not move.
    made->onMovementEvent([&effect = *made, movement,
                           options = std::move(options)](MovementEvent event, const std::string& played) {
        const MovementEvent awaited =
            options.waitForEnd ? MovementEvent::complete : MovementEvent::loopComplete;
        // Other movements played on the same armature do not end the effect.
        if (event != awaited || played != movement)
            return;
        // Runs while the effect is still in place, so with `remove` set it must not destroy the
        // effect itself.
        if (options.onDone)
            options.onDone();
        if (options.remove)
            effect.removeFromParent();
    });
    return made;
}

void removeArmature(const std::string& file) {
    armatureStore().unload(file);
}

} // namespace quillmora::display
