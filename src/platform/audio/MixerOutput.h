#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace quillmora {

/// The sound device's output; without a device, a silent one. A process has one at a time.
std::unique_ptr<AudioOutput> openMixerOutput();

} // namespace quillmora
