/*
 * Plays the named cloud movement over the scene and returns the armature, so that the caller can
 * follow it to its end.
 */
#include "game/view/dataCenter/CityClouds.h"

#include "game/util/Display.h"

namespace quillmora {
namespace {

constexpr int cloudsZOrder = 1000;

} // namespace

Armature& addCityClouds(Node& scene, std::string_view movement) {
    Armature& clouds =
        scene.addChild(display::createArmature("effect/mapCloud/cloud", movement), cloudsZOrder);
    clouds.stageCenter();
    return clouds;
}

} // namespace quillmora
