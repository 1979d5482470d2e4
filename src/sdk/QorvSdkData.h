#pragma once

#include <string_view>

namespace quillmora {

/// The host's tags for the places of its advertisements.
namespace AdPlace {

inline constexpr std::string_view start = "adStart";
inline constexpr std::string_view pause = "adPause";
/// Between games.
inline constexpr std::string_view gift = "adGift";
inline constexpr std::string_view banner = "BottonCenter";
inline constexpr std::string_view noBanner = "closeAd";

} // namespace AdPlace

/// Advertising. A request reaches the host only on Android, in a build for the "qorv" channel.
namespace QorvSdkData {

void initAdView(std::string_view place);
void initBannerView(std::string_view place);

inline void showBanner() {
    initBannerView(AdPlace::banner);
}

inline void hideBanner() {
    initBannerView(AdPlace::noBanner);
}

/// For the result scenes: asks for an advertisement after every fourth battle of this run.
void advertiseBetweenGames();

} // namespace QorvSdkData
} // namespace quillmora
