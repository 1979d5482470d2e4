#pragma once

#include "support/GameHarness.h"

namespace quillmora {

/// Taps where the tutorial points. False when it points nowhere, or waits for a line.
bool followTutorial(GameHarness& game);

} // namespace quillmora
