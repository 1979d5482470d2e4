#pragma once

#include "platform/ui/Control.h"

namespace quillmora {

/// Makes two buttons the music and the sound switch. Their children "music_2" and "sound_2" are the
/// marks that show while a switch is off.
void wireAudioSwitches(Control& musicButton, Control& soundButton);

} // namespace quillmora
