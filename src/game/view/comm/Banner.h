#pragma once

#include "game/extern/WidgetEx.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Asks the host for its banner advertisement, and makes the dialog's "closeButton" close it with the
/// back sound and hide the banner again.
void showBannerUntilClosed(DialogBase& dialog, ClickOptions click = {.isSound = false});
/// The same for any button, with the usual click and no back sound.
void showBannerUntilClosed(DialogBase& dialog, Control& closeButton);

} // namespace quillmora
