#pragma once

#include "platform/ui/Control.h"

namespace quillmora {

struct ClickOptions {
    /// Shrinks while pressed, and calls back only when it has sprung back.
    bool isSingle = true;
    /// Sounds when pressed.
    bool isSound = true;
    /// Empty for the usual click.
    std::string url;
};

/// Neither shrinks nor sounds.
inline const ClickOptions plainClick{.isSingle = false, .isSound = false};

/// Makes the control a button, in place of whatever it did before.
void onClick(Control& control, Callback handler, ClickOptions options = {});

/// The grey under which most idle buttons keep their picture.
inline constexpr Rgba idleGrey{117, 117, 117};

/// Takes touches untinted, or none while keeping its picture under `tint`.
Control& setTintedEnabled(Control& control, bool isEnabled, Rgba tint = idleGrey);

} // namespace quillmora
