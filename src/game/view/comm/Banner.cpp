#include "game/view/comm/Banner.h"

#include "game/audio/Audio.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {
namespace {

void leave(DialogBase& dialog) {
    dialog.close();
    QorvSdkData::hideBanner();
}

} // namespace

void showBannerUntilClosed(DialogBase& dialog, const std::string& backSound, ClickOptions click) {
    const auto goBack = [&dialog, backSound] {
        audio().playSound(backSound);
        leave(dialog);
    };
    onClick(dialog.child<Control>("closeButton"), goBack, std::move(click));
    QorvSdkData::showBanner();
}

void showBannerUntilClosed(DialogBase& dialog, Control& closeButton) {
    onClick(closeButton, [&dialog] { leave(dialog); });
    QorvSdkData::showBanner();
}

} // namespace quillmora
