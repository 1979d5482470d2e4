#pragma once

namespace quillmora::Action {

// The movements of the heroes' and monsters' armatures.
inline constexpr const char* PLAY_IDLE = "idle";
inline constexpr const char* PLAY_ATTACK = "attack01";
inline constexpr const char* PLAY_UNDERATTACK = "underattack";
inline constexpr const char* PLAY_TRUMP = "skill";
inline constexpr const char* PLAY_WIN = "win";
inline constexpr const char* PLAY_BENGINPOWER = "begin_power";
inline constexpr const char* PLAY_POWER = "power";
inline constexpr const char* PLAY_DIE = "dead";

} // namespace quillmora::Action
