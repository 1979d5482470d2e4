#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Rgba.h"

#include <optional>
#include <string>
#include <vector>

namespace quillmora {

struct Outline;

/// Where a bone or a node stands in its parent, and how it is tinted.
struct Pose {
    Vector2D position;
    /// In degrees, clockwise.
    double rotation = 0;
    Vector2D scale{1, 1};
    Rgba tint;

    Transform transform() const;
};

Pose mix(const Pose& from, const Pose& to, double share);

/// A pose at one time, told as its difference from the pose at rest.
struct Key {
    double time = 0;
    /// Shapes the way to this key.
    double (*ease)(double) = nullptr;
    Vector2D move;
    double rotate = 0;
    Vector2D scale{1, 1};
    std::optional<double> opacity;
    std::optional<Rgba> color;
    /// Empty for the skin at rest.
    std::string skin;

    Pose appliedTo(const Pose& rest) const;
};

struct Track {
    /// A bone's name, or a path of child names.
    std::string target;
    /// In order of time, and never empty.
    std::vector<Key> keys;

    Pose poseAt(double time, const Pose& rest) const;
    /// The last key that has been reached, or the first.
    const Key& keyAt(double time) const;
};

struct FrameEvent {
    std::string name;
    double time = 0;
};

/// A movement of an armature or the timeline of a layout (docs/formats.md).
struct Timeline {
    std::string name;
    double length = 0;
    bool loops = false;
    /// One for each target.
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<FrameEvent> events;

    /// From a `movement` or a `timeline` line.
    static Timeline read(const Outline& line);
};

} // namespace quillmora
