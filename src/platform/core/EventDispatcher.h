#pragma once

#include "platform/core/Subscription.h"

#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quillmora {

struct NoData {};

/// The name of an event, and the type of the data that goes with it.
template <class Data = NoData>
struct EventName {
    std::string_view name;
};

/// The game's one dispatcher of named events. Raising an event calls its listeners at once, in the
/// order in which they began to listen.
class EventDispatcher {
public:
    /// The handler takes the event's data or nothing. With `hearing`, it is deaf while that is false.
    template <class Data, class Handler>
    Subscription listen(EventName<Data> event, Handler handler, const bool* hearing = nullptr) {
        return add(event.name, hearing, [handler = std::move(handler)](const void* data) mutable {
            if constexpr (std::is_invocable_v<Handler&>)
                handler();
            else
                handler(*static_cast<const Data*>(data));
        });
    }

    template <class Data>
    void raise(EventName<Data> event, const std::type_identity_t<Data>& data) {
        deliver(event.name, &data);
    }

    /// Ends every listener of the name, whoever added it.
    void removeListeners(std::string_view name);

private:
    struct Listener;

    Subscription add(std::string_view name, const bool* hearing, std::function<void(const void*)> handler);
    void deliver(std::string_view name, const void* data);

    std::map<std::string_view, std::vector<std::weak_ptr<Listener>>> listeners;
};

EventDispatcher& eventDispatcher();

template <class Data>
void dipatchGlobalEvent(EventName<Data> event, const std::type_identity_t<Data>& data) {
    eventDispatcher().raise(event, data);
}

inline void dipatchGlobalEvent(EventName<> event) {
    eventDispatcher().raise(event, {});
}

} // namespace quillmora
