#pragma once

#include "platform/action/TimedAction.h"

#include <memory>

namespace quillmora {

/// Lets an action be stopped. Dropping the handle leaves the action running.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<ActionTarget> target) : target(std::move(target)) {}

    bool isRunning() const {
        const auto running = target.lock();
        return running && !running->stopped;
    }

    void stop() const {
        if (const auto running = target.lock())
            running->stopped = true;
    }

private:
    std::weak_ptr<ActionTarget> target;
};

} // namespace quillmora
