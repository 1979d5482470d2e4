/*
 * Gives names in the picture table compile-time constants, which hold the table and the name and
 * not the value found there.
 */
#pragma once

#include "game/const/TextKey.h"

namespace quillmora::Picture {

// Returns the same type as the key() of Csbs, Language and Prefix, so the compiler cannot notice a
// constant taken from the wrong table.
constexpr TextKey key(std::string_view name) {
    return {TextTable::picture, name};
}

inline constexpr TextKey RES_DIALOG_BG_PNG = key("RES_DIALOG_BG_PNG");
inline constexpr TextKey RES_YIN_BG_PNG = key("RES_YIN_BG_PNG");
inline constexpr TextKey RES_MASK_PNG = key("RES_MASK_PNG");
inline constexpr TextKey RES_MONSTER_PNG = key("RES_MONSTER_PNG");
inline constexpr TextKey RES_POWER_IOCN_PNG = key("RES_POWER_IOCN_PNG");
inline constexpr TextKey RES_PARTICLE_STAR_PNG = key("RES_PARTICLE_STAR_PNG");
// Stands without the RES_ and _PNG that the other names here have.
inline constexpr TextKey PARTICLE_XINGXING = key("PARTICLE_XINGXING");
inline constexpr TextKey RES_KEY_PNG = key("RES_KEY_PNG");
inline constexpr TextKey RES_KEYBG_PNG = key("RES_KEYBG_PNG");
inline constexpr TextKey RES_CITY_BG_PNG = key("RES_CITY_BG_PNG");
inline constexpr TextKey RES_UI_BG_PNG = key("RES_UI_BG_PNG");

} // namespace quillmora::Picture
