/*
 * Holds timers weakly in order of priority and runs the due ones once per step. The Subscription
 * handed out is the only lasting owner, so dropping it ends the timer, and step() sweeps the dead
 * entry out later. Time here is counted in fixed steps, not read from a clock.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Engine.h"

namespace quillmora {

struct Scheduler::Timer {
    Callback callback;
    double interval = 0;
    bool repeats = true;
    int priority = 0;
    double waited = 0;
    bool spent = false;
};

Subscription Scheduler::every(double interval, Callback callback, int priority) {
    return add({.callback = std::move(callback), .interval = interval, .priority = priority});
}

Subscription Scheduler::after(double delay, Callback callback) {
    return add({.callback = std::move(callback), .interval = delay, .repeats = false});
}

Subscription Scheduler::add(Timer timer) {
    auto entry = std::make_shared<Timer>(std::move(timer));
    // Searches from the back for the last live timer that may run earlier. Among priorities 0, 0
    // and 5 a new 0 lands before the 5, so equals keep the order in which they were added.
    const auto place = std::find_if(timers.rbegin(), timers.rend(), [&](const auto& other) {
        const auto earlier = other.lock();
        return earlier && earlier->priority <= entry->priority;
    });
    timers.insert(place.base(), entry);
    return Subscription(std::move(entry));
}

double Scheduler::now() const {
    return static_cast<double>(steps) * stepSeconds;
}

void Scheduler::step() {
    ++steps;
    std::erase_if(timers, [](const auto& timer) { return timer.expired(); });
    // A copy, so that a timer made by a callback starts with the next step.
    for (const auto& listed : std::vector(timers)) {
        // Locked for the whole call, as the callback may drop its own subscription; one dropped by
        // an earlier callback in this step is skipped.
        const auto timer = listed.lock();
        if (!timer || timer->spent)
            continue;
        timer->waited += stepSeconds;
        if (!hasElapsed(timer->waited, timer->interval))
            continue;
        // The surplus carries over so that a repeating timer keeps its average pace, but one step
        // at most, or an interval of 0 would pile up time.
        timer->waited = std::min(timer->waited - timer->interval, stepSeconds);
        // Set before the call; a finished one-shot stays listed while its subscription is held.
        timer->spent = !timer->repeats;
        guarded(timer->callback);
    }
}

Scheduler& scheduler() {
    return service<Scheduler>();
}

} // namespace quillmora
