#pragma once

#include "platform/animation/Armature.h"

namespace quillmora {

struct EffectOptions {
    /// At the end of the movement; at the end of each pass, if the effect stays.
    Callback onDone;
    bool remove = true;
    /// Waits for the end of a movement that plays once, not for the end of a loop's pass.
    bool waitForEnd = false;
};

/// Makes display objects from resource files. The caller adds and places them.
namespace display {

std::unique_ptr<Node> createUI(const std::string& fileName);

/// The path has no suffix. An empty movement leaves it at rest.
std::unique_ptr<Armature> createArmature(const std::string& path, std::string_view movement = {});

/// The armature "effect/<name>/<name>", which removes itself when its movement is over.
std::unique_ptr<Armature> createEffect(const std::string& name, const std::string& movement,
                                       EffectOptions options = {});

/// Forgets the data of an armature's `fullPath`.
void removeArmature(const std::string& file);

} // namespace display
} // namespace quillmora
