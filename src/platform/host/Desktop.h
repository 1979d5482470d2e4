#pragma once

#include "platform/core/Environment.h"

namespace quillmora {

/// The screen's shape in pixels: QUILLMORA_WINDOW, such as "640x1136", or else the design's.
Size screenShape();

/// The stage for a screen: always as high as the design, and from a phone's width to a tablet's.
Size stageFor(Size screen);

/// Ends in "/".
std::string packageBesideProgram();

/// The real clock, a new seed, the device that QUILLMORA_DEVICE names, the writable folder under
/// XDG_DATA_HOME, and the package beside the program. Drawing, audio and the host are left out.
Environment desktopEnvironment();

} // namespace quillmora
