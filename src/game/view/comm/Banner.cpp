#include "game/view/comm/Banner.h"

#include "game/audio/Audio.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {

void showBannerUntilClosed(DialogBase& dialog, const std::string& backSound, ClickOptions click) {
    const auto leave = [&dialog, backSound] {
        audio().playSound(backSound);
        dialog.close();
        QorvSdkData::hideBanner();
    };
    onClick(dialog.child<Control>("closeButton"), leave, std::move(click));
    QorvSdkData::showBanner();
}

} // namespace quillmora
