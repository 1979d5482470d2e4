#pragma once

#include "platform/ui/Control.h"

namespace quillmora {

/// Makes the button share a picture of the screen. A build without sharing hides it, and the button
/// beside it moves to `middleX`.
void wireShareButton(Control& share, Node& neighbour, double middleX);

} // namespace quillmora
