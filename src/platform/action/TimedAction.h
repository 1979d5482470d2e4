#pragma once

#include <functional>

namespace quillmora {

class Node;

/// What a running action acts on.
struct ActionTarget {
    Node& node;
    /// Once set, a sequence or group plays none of its remaining parts.
    bool stopped = false;
};

/// A change to a node over time, as a value that can be run any number of times. Actions.h makes them.
struct TimedAction {
    /// Brings the node to a share of the way: 0 at the start, 1 at the end, beyond them in an overshoot.
    using Player = std::function<void(double progress)>;

    double duration = 0;
    /// Notes the state from which the node starts.
    std::function<Player(ActionTarget&)> start;
    /// Only an action that is run directly, not a part of another, can be endless.
    bool endless = false;
};

} // namespace quillmora
