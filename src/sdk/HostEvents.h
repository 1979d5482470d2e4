#pragma once

#include <string>

namespace quillmora {

/// Acts on an event of the host: its type, result and platform, joined by "_".
void hostCallGameFunction(const std::string& event);

/// Lets the host's events in, from the load scene on, so that the player may ask to leave during an
/// update.
void answerHost();

/// Makes the rest of the game's functions known to the host and, in the one channel whose host has a
/// music switch of its own, asks how that stands.
void connectToHost();

} // namespace quillmora
