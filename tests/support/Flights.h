#pragma once

#include "platform/render/Sprite.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace quillmora {

/// Where an icon that flew across the scene's effect layer was seen, frame by frame.
struct Trail {
    std::string picture;
    std::vector<Vector2D> points;
};

/// Runs the game and follows the icons on the effect layer, which each end in the order in which
/// they have gone.
inline std::vector<Trail> followFlights(GameHarness& harness, double seconds) {
    std::vector<Trail> ended;
    std::map<const Node*, Trail> flying;
    for (int frame = 0; frame < std::lround(seconds / stepSeconds); ++frame) {
        harness.step();
        std::map<const Node*, Trail> seen;
        for (const Node* node : GameHarness::scene().eLayer.getChildren())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
                Trail& trail = seen[node] = std::move(flying[node]);
                trail.picture = sprite->getPictureName();
                trail.points.push_back(node->getPosition());
            }
        for (auto& [node, trail] : flying)
            if (!seen.contains(node) && !trail.points.empty())
                ended.push_back(std::move(trail));
        flying = std::move(seen);
    }
    return ended;
}

/// A flight runs straight to its end, so the point must lie ahead of its last step, no more than two
/// such steps away.
inline testing::AssertionResult endsAt(const Trail& trail, Vector2D point) {
    if (trail.points.size() < 2)
        return testing::AssertionFailure() << trail.picture << " was seen only once";
    const Vector2D last = trail.points.back();
    const Vector2D step = last - trail.points[trail.points.size() - 2];
    const Vector2D ahead = point - last;
    if (ahead.getLength() <= 2 * step.getLength() + 1e-6 &&
        std::abs(step.crossProd(ahead)) <= 1e-6 * step.getLength() * (ahead.getLength() + 1) &&
        step.dotProd(ahead) >= 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << trail.picture << " last seen at " << last.x << ", " << last.y << " heading by " << step.x
           << ", " << step.y << ", not for " << point.x << ", " << point.y;
}

} // namespace quillmora
