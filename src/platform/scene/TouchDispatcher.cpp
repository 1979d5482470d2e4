/*
 * Follows one touch from press to release for the node listeners that claimed it. A press gathers
 * candidates in drawing order, offers them the touch from the top down and keeps those that accept
 * in claims. Later phases go to claims alone. Claims hold weak references, since a handler may
 * remove nodes, replace listeners or change claims midway.
 */
#include "platform/scene/TouchDispatcher.h"

#include "platform/core/Engine.h"
#include "platform/scene/Ancestry.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <utility>

namespace quillmora {

void TouchDispatcher::handle(TouchPhase phase, Vector2D point) {
    touch.previous = std::exchange(touch.location, point);
    switch (phase) {
    case TouchPhase::began:
        // Runs before touch is reset, so the old touch's listeners still see their own start.
        finish(&TouchListener::cancelled);
        touch = {point, point, point};
        dipatchGlobalEvent(touchBeganEvent, point);
        begin();
        break;
    case TouchPhase::moved:
        // Walks a copy, because a handler may call keepOnlyFor or cancel. If A's handler keeps
        // only A, B has been cancelled by then and the lookup skips its move.
        for (const Claim& claim : std::vector(claims)) {
            const auto sameNode = [&](const Claim& held) { return held.node.get() == claim.node.get(); };
            if (std::ranges::any_of(claims, sameNode))
                tell(claim, &TouchListener::moved);
        }
        break;
    case TouchPhase::ended:
        finish(director().isChangingScene() ? &TouchListener::cancelled : &TouchListener::ended);
        break;
    case TouchPhase::cancelled:
        finish(&TouchListener::cancelled);
        break;
    }
}

void TouchDispatcher::keepOnlyFor(const Node& node) {
    // When the node holds no claim, every claim is cancelled and none is left.
    for (const Claim& claim : std::exchange(claims, {})) {
        if (claim.node.get() == &node)
            claims.push_back(claim);
        else
            tell(claim, &TouchListener::cancelled);
    }
}

void TouchDispatcher::begin() {
    if (!director().runningScene() || director().isChangingScene())
        return;
    std::vector<Claim> candidates;
    collect(*director().runningScene(), candidates);
    std::ranges::reverse(candidates);

    const Node* swallower = nullptr;
    for (const Claim& candidate : candidates) {
        const Node* node = candidate.node.get();
        const auto listener = candidate.listener.lock();
        if (!node || !listener || (swallower && !(listener->watchesChildren && isInside(swallower, *node))))
            continue;
        bool claimed = !listener->began;
        if (listener->began)
            guarded([&] { claimed = listener->began(touch); });
        if (claimed)
            claims.push_back(candidate);
        // The first swallower stays the one compared against. If a button swallows, a list around
        // it and a page around that are each offered the touch only if they watch their children.
        if (claimed && listener->swallows && !swallower)
            swallower = node;
    }
}

void TouchDispatcher::collect(Node& node, std::vector<Claim>& candidates) const {
    if (!node.isVisible())
        return;
    const bool reachesChildren = node.showsChildrenAt(touch.location);
    const auto collectChildren = [&](bool under) {
        for (const auto& child : node.children)
            if (reachesChildren && (child->getLocalZOrder() < 0) == under)
                collect(*child, candidates);
    };
    // With children A at z -1 and B at z 0, the order is A, this node, B; begin reverses it.
    collectChildren(true);
    if (node.touchListener)
        candidates.push_back({node, node.touchListener});
    collectChildren(false);
}

void TouchDispatcher::tell(const Claim& claim, TouchListener::Handler TouchListener::*handler) {
    // The lock keeps the listener alive even if its own handler removes it from the node.
    const auto listener = claim.listener.lock();
    if (listener && claim.node && (*listener).*handler)
        guarded([&] { ((*listener).*handler)(touch); });
}

void TouchDispatcher::finish(TouchListener::Handler TouchListener::*handler) {
    for (const Claim& claim : std::exchange(claims, {}))
        tell(claim, handler);
}

TouchDispatcher& touchDispatcher() {
    return service<TouchDispatcher>();
}

} // namespace quillmora
