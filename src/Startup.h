#pragma once

namespace quillmora {

/// The first half of start-up, on a new engine: loads the save and asks for the load scene. An error
/// is logged, and start-up goes no further.
void startGame();

/// The load scene has given way to one that takes touches.
bool isGameReady();

} // namespace quillmora
