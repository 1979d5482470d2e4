/*
 * Turns host calls into readable text, finds the callback they carry, and gives access to the host
 * of the running environment.
 */
#include "platform/host/HostBridge.h"

#include "platform/core/Engine.h"

namespace quillmora {
namespace {

struct ArgumentText {
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(const HostCallback&) const { return "callback"; }
};

} // namespace

std::string HostCall::describe() const {
    std::string list;
    // Visiting picks the form by type: the text "hi" and the number 60 give `"hi", 60`, and a
    // function shows only as a placeholder.
    for (const HostArgument& argument : arguments)
        list += (list.empty() ? "" : ", ") + std::visit(ArgumentText{}, argument);
    return fmt::format("{}({})", method, list);
}

HostCallback HostCall::callback() const {
    // The first callback wins, and the caller gets a copy.
    for (const HostArgument& argument : arguments)
        if (const auto* found = std::get_if<HostCallback>(&argument))
            return *found;
    return {};
}

HostBridge& hostBridge() {
    // Not checked, so the environment must carry a host before this is called.
    return *environment().host;
}

} // namespace quillmora
