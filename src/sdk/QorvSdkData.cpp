/*
 * Passes advertisement requests to the host. They share one check of device and channel in
 * `request`, so that callers need none of their own.
 */
#include "sdk/QorvSdkData.h"

#include "platform/core/Engine.h"
#include "platform/host/HostBridge.h"
#include "sdk/DPayCenter.h"

namespace quillmora::QorvSdkData {
namespace {

constexpr int battlesPerAdvertisement = 4;

void request(const char* method, std::string_view place) {
    if (device().platform == "android" && dPayCenter().platform == "qorv")
        hostBridge().call({method, {std::string(place)}});
}

} // namespace

void initAdView(std::string_view place) {
    request("initAdView", place);
}

void initBannerView(std::string_view place) {
    request("initBannerAdView", place);
}

void advertiseBetweenGames() {
    const int battles = dPayCenter().gameNumber;
    // Zero divides evenly too, so it is ruled out first: battles 4 and 8 ask, 0 and 5 do not.
    if (battles != 0 && battles % battlesPerAdvertisement == 0)
        initAdView(AdPlace::gift);
}

} // namespace quillmora::QorvSdkData
