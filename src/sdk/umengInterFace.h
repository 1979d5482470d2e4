#pragma once

#include "platform/core/Subscription.h"

#include <string>

/// Sharing through the host. Nothing here does anything unless the build flag `isOpenUmeng` is set.
namespace quillmora::umengInterFace {

/// The host's own picture of the game, which the world map shares.
inline constexpr const char* mainShareImage = "mainShareImage";

/// `onShared` is heard only for `mainShareImage`, and may come when the screen that asked has gone.
void setShareContent(const std::string& image, const Callback& onShared = {});
/// Opens the share panel.
void openUmeng();
/// Shares a picture of the screen as it is now.
void screen();

} // namespace quillmora::umengInterFace
