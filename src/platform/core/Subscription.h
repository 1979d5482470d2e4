#pragma once

#include <functional>
#include <memory>

namespace quillmora {

using Callback = std::function<void()>;

/// Keeps a timer, a listener or a request going; its callback never runs once this is cancelled or
/// destroyed. Whoever issues one holds the entry weakly and locks it for the length of each call,
/// so a callback may end its own subscription.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> entry) : entry(std::move(entry)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { entry.reset(); }
    explicit operator bool() const { return entry != nullptr; }

private:
    std::shared_ptr<void> entry;
};

} // namespace quillmora
