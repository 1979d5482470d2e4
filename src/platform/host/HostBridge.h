#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace quillmora {

/// A function of the game that the host calls, with a text.
using HostCallback = std::function<void(const std::string& answer)>;
using HostArgument = std::variant<std::string, std::int64_t, HostCallback>;

/// A call of a static method of the app that hosts the game. The arguments carry their types, so no
/// signature goes with them.
struct HostCall {
    std::string method;
    std::vector<HostArgument> arguments;

    /// Such as `pushMessage("text", 60, 1)`.
    std::string describe() const;
    /// The callback among the arguments; empty when there is none.
    HostCallback callback() const;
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

/// For a call that must carry a callback which the game has no use for.
inline void ignoreAnswer(const std::string& /*answer*/) {}

} // namespace quillmora
