/*
 * Registers the one running engine, steps its parts in a fixed order, and takes its services down
 * in the reverse of the order in which they were made.
 */
#include "platform/core/Engine.h"

#include "platform/action/ActionRunner.h"
#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Director.h"

namespace quillmora {
namespace {

/// The program's only mutable static.
Engine* running = nullptr;

} // namespace

Engine::Engine(Environment environment) : outside(std::move(environment)) {
    if (running)
        throw Error("a process runs one engine at a time");
    running = this;
}

Engine::~Engine() {
    // Nodes use the services, never the other way round.
    director().shutDown();
    while (!services.empty()) {
        // Out of the list before it is destroyed, so that its destructor can still look up the
        // services made before it.
        const std::shared_ptr<void> last = std::move(services.back().service);
        services.pop_back();
    }
    // Last, because destructors above may call `current()`.
    running = nullptr;
}

bool Engine::exists() {
    return running != nullptr;
}

Engine& Engine::current() {
    if (!running)
        throw Error("no engine is running");
    return *running;
}

void Engine::step() {
    service<ActionRunner>().step();
    scheduler().step();
    director().step();
}

// Compares addresses: each service type has its own static `kind`.
void* Engine::find(const void* kind) const {
    for (const Slot& slot : services)
        if (slot.kind == kind)
            return slot.service.get();
    return nullptr;
}

} // namespace quillmora
