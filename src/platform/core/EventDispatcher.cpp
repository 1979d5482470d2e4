/*
 * Keeps listeners by event name and calls them when the event is raised. The dispatcher holds weak
 * references only; the strong one goes into the `Subscription`, and a listener that has expired is
 * skipped.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Engine.h"

namespace quillmora {

struct EventDispatcher::Listener {
    std::function<void(const void*)> handler;
    // Read at each delivery, so it must live as long as the listener.
    const bool* hearing = nullptr;
    bool removed = false;
};

Subscription EventDispatcher::add(std::string_view name, const bool* hearing,
                                  std::function<void(const void*)> handler) {
    auto listener = std::make_shared<Listener>(Listener{std::move(handler), hearing});
    auto& named = listeners[name];
    std::erase_if(named, [](const auto& other) { return other.expired(); });
    named.push_back(listener);
    return Subscription(std::move(listener));
}

void EventDispatcher::removeListeners(std::string_view name) {
    // The flag also silences listeners in a delivery under way, which works on its own copy of the
    // list.
    for (const auto& listed : listeners[name])
        if (const auto listener = listed.lock())
            listener->removed = true;
    listeners.erase(name);
}

void EventDispatcher::deliver(std::string_view name, const void* data) {
    // A copy, because handlers add and remove listeners.
    for (const auto& listed : std::vector(listeners[name])) {
        // Keeps the listener alive while its handler runs, even if the handler ends its own
        // subscription.
        const auto listener = listed.lock();
        if (listener && !listener->removed && (!listener->hearing || *listener->hearing))
            guarded([&] { listener->handler(data); });
    }
}

EventDispatcher& eventDispatcher() {
    return service<EventDispatcher>();
}

} // namespace quillmora
