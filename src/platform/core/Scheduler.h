#pragma once

#include "platform/core/Subscription.h"

#include <cstdint>
#include <vector>

namespace quillmora {

/// Callbacks of the frame loop that belong to no node, and the frame clock.
class Scheduler {
public:
    /// Calls back every `interval` seconds, at most once a step; 0 is every step. Within a step a
    /// lower priority comes first.
    Subscription every(double interval, Callback callback, int priority = 0);
    Subscription after(double delay, Callback callback);

    /// Seconds of game time since the engine was built.
    double now() const;

    void step();

private:
    struct Timer;

    Subscription add(Timer timer);

    std::vector<std::weak_ptr<Timer>> timers;
    std::int64_t steps = 0;
};

Scheduler& scheduler();

} // namespace quillmora
