#pragma once

#include "platform/render/Label.h"

namespace quillmora {

/// What layouts call a label.
using Text = Label;

} // namespace quillmora
