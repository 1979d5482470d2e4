#pragma once

#include "platform/core/Subscription.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quillmora {

using HostArgument = std::variant<std::string, std::int64_t, Callback>;

/// A call of a static method of the app that hosts the game. The arguments carry their types, so no
/// signature goes with them.
struct HostCall {
    std::string method;
    std::vector<HostArgument> arguments;

    /// Such as `pushMessage("text", 60, 1)`.
    std::string describe() const;
    /// The callback among the arguments; empty when there is none.
    Callback callback() const;
};

/// The way out to the app that hosts the game. The way back in is HostInbox.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual void call(const HostCall& call) = 0;
    /// The same in every run on this device.
    virtual std::string deviceId() = 0;
};

HostBridge& hostBridge();

} // namespace quillmora
