/*
 * Runs queued jobs on a fixed set of threads, which sleep on one condition until a job or a stop
 * request comes. The mutex guards the queue and is never held while a job runs.
 */
#include "platform/core/Workers.h"

namespace quillmora {

Workers::Workers(unsigned count, std::function<void()> atEnd) {
    while (threads.size() < count)
        threads.emplace_back([this, atEnd](const std::stop_token& stop) {
            serve(stop);
            if (atEnd)
                atEnd();
        });
}

void Workers::add(std::function<void()> job) {
    const std::lock_guard lock(guard);
    jobs.push_back(std::move(job));
    hasJobs.notify_one();
}

void Workers::serve(const std::stop_token& stop) {
    std::unique_lock lock(guard);
    // A stop request ends the loop even with jobs still queued; those are not run here.
    while (hasJobs.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Released so that other threads can add and take jobs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace quillmora
