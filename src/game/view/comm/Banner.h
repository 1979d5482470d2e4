#pragma once

#include "game/extern/WidgetEx.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// Asks the host for its banner advertisement, and makes the dialog's "closeButton" play the sound,
/// close the dialog and hide the banner again.
void showBannerUntilClosed(DialogBase& dialog, const std::string& backSound,
                           ClickOptions click = {.isSound = false});
/// The same for any button, with the usual click.
void showBannerUntilClosed(DialogBase& dialog, Control& closeButton);

} // namespace quillmora
