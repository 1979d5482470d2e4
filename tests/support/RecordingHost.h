#pragma once

#include "platform/host/HostBridge.h"

#include <map>
#include <utility>

namespace quillmora {

/// A host that notes each call and answers none; a test answers through `hostInbox()`.
class RecordingHost final : public HostBridge {
public:
    void call(const HostCall& call) override {
        calls.push_back(call.describe());
        if (call.callback())
            callbacks[call.method] = call.callback();
    }
    std::string deviceId() override { return identifier; }

    /// The calls since the last time, each such as `initBannerAdView("closeAd")`.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::string identifier = "test-device";
    /// The latest that each method was given.
    std::map<std::string, HostCallback> callbacks;

private:
    std::vector<std::string> calls;
};

} // namespace quillmora
