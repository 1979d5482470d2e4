#pragma once

#include "bake/Job.h"

namespace quillmora::bake {

/// An armature's source, with the rigs that it includes taken in and every line checked.
struct Rig {
    static Rig read(Job& job, const std::string& source);

    /// Null when there is none.
    const Outline* bone(const std::string& name) const;

    double density = 1;
    /// Its baked files get no folder of their own.
    bool isFlat = false;
    /// In drawing order.
    std::vector<Outline> bones;
    std::vector<Outline> movements;
};

} // namespace quillmora::bake
