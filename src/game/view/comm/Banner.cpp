#include "game/view/comm/Banner.h"

#include "game/audio/Audio.h"
#include "game/extern/WidgetEx.h"
#include "sdk/QorvSdkData.h"

namespace quillmora {

void showBannerUntilClosed(DialogBase& dialog, const std::string& backSound) {
    const auto leave = [&dialog, backSound] {
        audio().playSound(backSound);
        dialog.close();
        QorvSdkData::hideBanner();
    };
    onClick(dialog.child<Control>("closeButton"), leave, {.isSound = false});
    QorvSdkData::showBanner();
}

} // namespace quillmora
