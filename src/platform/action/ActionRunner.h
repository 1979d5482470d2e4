#pragma once

#include "platform/action/ActionHandle.h"

#include <vector>

namespace quillmora {

/// Advances every running action once a step, in the order in which they were started.
class ActionRunner {
public:
    /// The action takes its first step with the next step of the engine.
    ActionHandle start(Node& node, TimedAction action);
    void step();

private:
    struct Run;

    static void advance(Run& run);

    std::vector<std::shared_ptr<Run>> runs;
};

} // namespace quillmora
