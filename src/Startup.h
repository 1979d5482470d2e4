#pragma once

namespace quillmora {

/// The first half of start-up, on a new engine: loads the save and asks for the load scene. An error
/// is logged, and start-up goes no further.
void startGame();

} // namespace quillmora
