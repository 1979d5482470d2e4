#pragma once

#include "platform/core/Subscription.h"
#include "platform/host/HostBridge.h"

#include <map>
#include <string>
#include <vector>

namespace quillmora {

/// The game's functions that the host calls by name. What the host posts runs in the next step,
/// never inside the call that led to it.
class HostInbox {
public:
    /// Takes the type, result and platform of an event, joined by "_".
    static constexpr const char* eventFunction = "hostCallGameFunction";
    /// Called when the player leaves the app.
    static constexpr const char* leavingFunction = "JCL_NotificationALL";

    HostInbox();

    void define(const std::string& name, HostCallback function);
    /// A call of a function that the game has not defined yet is dropped.
    void post(const std::string& name, const std::string& argument = "");
    void answer(const HostCallback& callback, const std::string& text = "");

private:
    void deliver();

    std::map<std::string, HostCallback> functions;
    std::vector<Callback> waiting;
    Subscription everyStep;
};

HostInbox& hostInbox();

} // namespace quillmora
