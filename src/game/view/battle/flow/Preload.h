#pragma once

namespace quillmora {

struct Battlefield;

/// Loads the sounds, effects and pictures that a battle may need, so that no first use drops a frame.
void preloadBattle(const Battlefield& field);

} // namespace quillmora
