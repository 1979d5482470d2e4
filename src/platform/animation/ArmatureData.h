#pragma once

#include "platform/animation/Timeline.h"
#include "platform/render/Canvas.h"

#include <map>

namespace quillmora {

/// A picture on a bone.
struct Skin {
    SpriteFrame frame;
    /// The point of the picture that lies on the pivot; a whole picture leaves that to the bone.
    std::optional<Vector2D> anchor;
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    /// Counted from the parent's pivot.
    Pose rest;
    /// Empty when it shows nothing.
    std::string skin;
    Vector2D anchor;
    Blend blend = Blend::normal;

    /// Where a skin lies, counted from the pivot.
    Rect placeOf(const Skin& shown) const {
        return {shown.frame.size.at(shown.anchor.value_or(anchor)) * -1, shown.frame.size};
    }
};

struct Movement : Timeline {
    /// By bone, its place in `tracks`.
    std::vector<std::optional<std::size_t>> trackOfBone;

    const Track* track(std::size_t bone) const {
        return trackOfBone[bone] ? &tracks[*trackOfBone[bone]] : nullptr;
    }
};

/// What all armatures of one file share.
struct ArmatureData {
    /// From the top line of a baked file. Loads the pictures too.
    static ArmatureData read(const Outline& armature);

    std::optional<std::size_t> findBone(std::string_view name) const;
    const Movement* findMovement(std::string_view name) const;
    const Skin* findSkin(const std::string& name) const;

    /// In drawing order.
    std::vector<Bone> bones;
    /// The places of the bones, each after its parent's.
    std::vector<std::size_t> parentsFirst;
    std::vector<Movement> movements;
    std::map<std::string, Skin> skins;
};

} // namespace quillmora
