/*
 * Keeps each started action with its clock and player, moves it on by one step at a time while its
 * node runs, and drops it once it is stopped.
 */
#include "platform/action/ActionRunner.h"

#include "platform/core/Engine.h"
#include "platform/scene/Node.h"

namespace quillmora {

// A player may refer into its action, so the two stay together and do not move once `play` is set.
struct ActionRunner::Run : ActionTarget {
    TimedAction action;
    TimedAction::Player play;
    double elapsed = 0;
};

ActionHandle ActionRunner::start(Node& node, TimedAction action) {
    return ActionHandle(runs.emplace_back(std::make_shared<Run>(Run{{node}, std::move(action)})));
}

void ActionRunner::step() {
    // By index, because callbacks start further actions.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Run& run = *runs[i];
        if (run.stopped || !run.node.isRunning())
            continue;
        guarded([&] { advance(run); });
        if (run.node.lifetime().expired())
            run.stopped = true;
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

void ActionRunner::advance(Run& run) {
    const double duration = run.action.duration;
    if (!run.play)
        run.play = run.action.start(run);
    run.elapsed += stepSeconds;
    if (!hasElapsed(run.elapsed, duration)) {
        run.play(run.elapsed / duration);
        return;
    }
    run.play(1);
    run.play = nullptr;
    // An endless action carries its overshoot into the next pass: 1.02 s of a 1 s action leaves
    // 0.02 s. The cap keeps one without duration from piling up time.
    run.elapsed = std::min(run.elapsed - duration, stepSeconds);
    if (!run.action.endless)
        run.stopped = true;
}

} // namespace quillmora
