#pragma once

#include "platform/core/Subscription.h"

#include <map>
#include <string>
#include <vector>

namespace quillmora {

/// The game's functions that the host calls by name. What the host posts runs in the next step,
/// never inside the call that led to it.
class HostInbox {
public:
    using Function = std::function<void(const std::string& argument)>;

    /// Takes the type, result and platform of an event, joined by "_".
    static constexpr const char* eventFunction = "hostCallGameFunction";
    /// Called when the player leaves the app.
    static constexpr const char* leavingFunction = "JCL_NotificationALL";

    HostInbox();

    void define(const std::string& name, Function function);
    /// A call of a function that the game has not defined yet is dropped.
    void post(const std::string& name, const std::string& argument = "");
    void post(Callback callback);

private:
    void deliver();

    std::map<std::string, Function> functions;
    std::vector<Callback> waiting;
    Subscription everyStep;
};

HostInbox& hostInbox();

} // namespace quillmora
