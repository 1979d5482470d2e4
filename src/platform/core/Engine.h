#pragma once

#include "platform/core/Environment.h"

#include <memory>
#include <vector>

namespace quillmora {

/// Time advances in steps of this many seconds, whatever the display does.
inline constexpr double stepSeconds = 1.0 / 60;

/// Forgives the rounding in a sum of steps, so that 0.05 s is three steps and never four.
constexpr bool hasElapsed(double elapsed, double duration) {
    return elapsed >= duration - 1e-7;
}

/// One run of the game. It owns every service of the platform and every manager of the game, each
/// made at its first use; nothing outlives it, so a process may build one engine after another.
class Engine {
public:
    explicit Engine(Environment environment);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool exists();
    static Engine& current();

    /// Advances the game by one fixed step.
    void step();

    Environment& environment() { return outside; }

    template <class Service>
    Service& service() {
        static constexpr char kind = 0;
        if (void* found = find(&kind))
            return *static_cast<Service*>(found);
        auto made = std::make_shared<Service>();
        services.push_back({&kind, made});
        return *made;
    }

private:
    struct Slot {
        const void* kind;
        std::shared_ptr<void> service;
    };

    void* find(const void* kind) const;

    Environment outside;
    /// In the order in which their construction ended, so each stands after those it was built from.
    std::vector<Slot> services;
};

/// The running engine's one `Service`. Every global name, such as `director()` or
/// `sharedManager()`, is a call of this.
template <class Service>
Service& service() {
    return Engine::current().service<Service>();
}

inline Environment& environment() {
    return Engine::current().environment();
}

inline Device& device() {
    return environment().device;
}

inline Timestamp wallClock() {
    return environment().wallClock();
}

/// The window in design units.
inline Size stageSize() {
    return environment().stage;
}

} // namespace quillmora
