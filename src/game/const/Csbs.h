/*
 * Gives the names in the csbs table compile-time constants, so that users write an identifier the
 * compiler checks instead of a string. A constant holds the table and the name and not what the
 * table has under it. The compiler does not compare the string with the table.
 */
#pragma once

#include "game/const/TextKey.h"

namespace quillmora::Csbs {

// Fixes the table, so a line below gives only the name. The definition must precede the constants,
// which are evaluated at compile time.
constexpr TextKey key(std::string_view name) {
    return {TextTable::csbs, name};
}

inline constexpr TextKey NODE_POWER_CSB = key("NODE_POWER_CSB");
inline constexpr TextKey NODE_DIAMOND_CSB = key("NODE_DIAMOND_CSB");
inline constexpr TextKey NODE_MATERIAL_CSB = key("NODE_MATERIAL_CSB");
inline constexpr TextKey NODE_LEFT_CSB = key("NODE_LEFT_CSB");
inline constexpr TextKey NODE_RIGHT_CSB = key("NODE_RIGHT_CSB");
inline constexpr TextKey NODE_RETURN_CSB = key("NODE_RETURN_CSB");
inline constexpr TextKey NODE_KEYADD_CSB = key("NODE_KEYADD_CSB");
// Ends in _BTN, unlike its neighbours, yet belongs to the same table.
inline constexpr TextKey NODE_LOCKGRID_BTN = key("NODE_LOCKGRID_BTN");
inline constexpr TextKey NODE_HPBAR_CSB = key("NODE_HPBAR_CSB");
inline constexpr TextKey NODE_GOALS_CSB = key("NODE_GOALS_CSB");
inline constexpr TextKey NODE_MOVES_CSB = key("NODE_MOVES_CSB");
inline constexpr TextKey NODE_STARTBATTLE_CSB = key("NODE_STARTBATTLE_CSB");
inline constexpr TextKey NODE_BATTLE_TOOL_CSB = key("NODE_BATTLE_TOOL_CSB");
inline constexpr TextKey NODE_BATTLE_STAR_CSB = key("NODE_BATTLE_STAR_CSB");
inline constexpr TextKey NODE_PET_UPLEVEL_CSB = key("NODE_PET_UPLEVEL_CSB");
inline constexpr TextKey NODE_DIAMONDSHOP_BASE_CSB = key("NODE_DIAMONDSHOP_BASE_CSB");
inline constexpr TextKey NODE_COLLECTEDWIN_CSB = key("NODE_COLLECTEDWIN_CSB");
inline constexpr TextKey NODE_COLLECTEDFAILURE_CSB = key("NODE_COLLECTEDFAILURE_CSB");

} // namespace quillmora::Csbs
