/*
 * Ties the host's banner to the life of a dialog: the close button is wired first, then the banner
 * is shown, and a click closes the dialog before it hides the banner.
 */
#include "game/view/comm/Banner.h"

#include "sdk/QorvSdkData.h"

namespace quillmora {

void showBannerUntilClosed(DialogBase& dialog, ClickOptions click) {
    const auto goBack = [&dialog] {
        dialog.closeWithBackSound();
        QorvSdkData::hideBanner();
    };
    onClick(dialog.child<Control>("closeButton"), goBack, std::move(click));
    QorvSdkData::showBanner();
}

void showBannerUntilClosed(DialogBase& dialog, Control& closeButton) {
    onClick(closeButton, [&dialog] {
        dialog.close();
        QorvSdkData::hideBanner();
    });
    QorvSdkData::showBanner();
}

} // namespace quillmora
