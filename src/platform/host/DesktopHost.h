#pragma once

#include "platform/host/HostBridge.h"

namespace quillmora {

/// Stands in on the desktop for the phone app that hosts the game. It logs every call, lets each
/// video and share succeed, and turns the window's events into the phone's.
class DesktopHost final : public HostBridge {
public:
    /// In the writable folder; apart from the save, so that the account outlasts a lost one.
    static constexpr std::string_view deviceIdFile = "device-id";

    void call(const HostCall& call) override;
    std::string deviceId() override;

    /// Escape, which stands for a phone's back key.
    void pressBack();
    /// The player has turned to another window.
    void loseWindow();
    /// True once the game has asked to end.
    bool wantsToQuit() const { return quitting; }

private:
    std::string identifier;
    HostCallback onShared;
    bool quitting = false;
};

} // namespace quillmora
