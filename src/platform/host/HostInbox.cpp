/*
 * Queues calls from the host and runs them from a scheduler timer. post() looks a function up by
 * name and hands it to answer(), which copies it with its text into the queue.
 */
#include "platform/host/HostInbox.h"

#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"

#include <utility>

namespace quillmora {

HostInbox::HostInbox() : everyStep(scheduler().every(0, [this] { deliver(); })) {}

void HostInbox::define(const std::string& name, HostCallback function) {
    functions[name] = std::move(function);
}

void HostInbox::post(const std::string& name, const std::string& argument) {
    // Looked up now, so defining the name again does not change a call already queued.
    if (const auto found = functions.find(name); found != functions.end())
        answer(found->second, argument);
}

void HostInbox::answer(const HostCallback& callback, const std::string& text) {
    if (callback)
        waiting.emplace_back([callback, text] { callback(text); });
}

void HostInbox::deliver() {
    // The queue is emptied first, so a callback that posts adds to a fresh list, which waits for
    // the next step.
    for (const Callback& callback : std::exchange(waiting, {}))
        guarded(callback);
}

HostInbox& hostInbox() {
    return service<HostInbox>();
}

} // namespace quillmora
