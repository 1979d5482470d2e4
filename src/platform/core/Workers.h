#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace quillmora {

/// A result that is worked out ahead of need. `get` gives it, or throws what the work threw; when no
/// worker has begun by then, the caller does the work itself.
template <class Result>
using Pending = std::shared_ptr<std::shared_future<Result>>;

/// Threads that decode files while the game goes on. Their work must not touch the engine.
class Workers {
public:
    /// `atEnd` runs on each thread as it ends, to free what a library keeps for each thread.
    explicit Workers(unsigned count, std::function<void()> atEnd = {});

    /// Work whose result nobody holds any longer is passed over.
    template <class Work>
    auto begin(Work work) {
        auto pending = std::make_shared<std::shared_future<decltype(work())>>(
            std::async(std::launch::deferred, std::move(work)));
        add([wanted = std::weak_ptr(pending)] {
            if (const auto result = wanted.lock())
                result->wait();
        });
        return pending;
    }

private:
    void add(std::function<void()> job);
    void serve(const std::stop_token& stop);

    std::mutex guard;
    std::condition_variable_any hasJobs;
    std::deque<std::function<void()>> jobs;
    /// Last, so that they stop before the rest ends.
    std::vector<std::jthread> threads;
};

template <class Result>
bool isReady(const Pending<Result>& pending) {
    return pending->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace quillmora
