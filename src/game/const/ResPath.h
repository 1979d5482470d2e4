/*
 * Supplies the parts from which resource names are put together: fixed endings as plain strings,
 * and beginnings as keys into the prefix table. The endings are known at compile time, while a key
 * holds only the table and an entry name.
 */
#pragma once

#include "game/const/TextKey.h"

namespace quillmora {

// The endings include their dot, so a name put before them must not bring one: "star" and PNG give
// "star.png". They are plain pointers, and two of those cannot be joined with +; one side has to
// be a std::string.
inline constexpr const char* PNG = ".png";
inline constexpr const char* CSB = ".csb";
inline constexpr const char* PLIST = ".plist";
inline constexpr const char* MP3 = ".mp3";
inline constexpr const char* WAV = ".wav";
// A whole path, to which no ending is added. The capitals matter where file names are
// case-sensitive.
inline constexpr const char* FONT_FZZT_TTF = "font/font.TTF";

/// The beginnings of resource names, and the names of effects.
namespace Prefix {

constexpr TextKey key(std::string_view name) {
    return {TextTable::prefix, name};
}

inline constexpr TextKey PREBATTLE_PICTURE = key("PREBATTLE_PICTURE");
inline constexpr TextKey PREUI_PICTURE = key("PREUI_PICTURE");
inline constexpr TextKey PREGET_PET_PATH = key("PREGET_PET_PATH");
inline constexpr TextKey PREGET_DEF_PATH = key("PREGET_DEF_PATH");
inline constexpr TextKey PRECOMM_NNG = key("PRECOMM_NNG");
inline constexpr TextKey PREMOVES_NNG = key("PREMOVES_NNG");
inline constexpr TextKey PREWORD_PICTURE = key("PREWORD_PICTURE");
inline constexpr TextKey PREPET_BG = key("PREPET_BG");
inline constexpr TextKey PRES_PHOTO = key("PRES_PHOTO");
inline constexpr TextKey PRES_WEAPON = key("PRES_WEAPON");
inline constexpr TextKey PRES_SCENE_PICTURE = key("PRES_SCENE_PICTURE");
inline constexpr TextKey PRES_EFFECT = key("PRES_EFFECT");
inline constexpr TextKey PREMAP_CSB = key("PREMAP_CSB");
inline constexpr TextKey PREPETSKILL_CSB = key("PREPETSKILL_CSB");
inline constexpr TextKey PREMONSTER_UNDERATTACK = key("PREMONSTER_UNDERATTACK");
inline constexpr TextKey PREOPE_WIN_NAME = key("PREOPE_WIN_NAME");
inline constexpr TextKey PREOPE_COMPLETE_NAME = key("PREOPE_COMPLETE_NAME");
inline constexpr TextKey PREOPE_DROP_NAME = key("PREOPE_DROP_NAME");
inline constexpr TextKey PREOPE_LEVELUP_NAME = key("PREOPE_LEVELUP_NAME");
inline constexpr TextKey PREOPE_LOCK_NAME = key("PREOPE_LOCK_NAME");
inline constexpr TextKey PREOPE_ROLE_NAME = key("PREOPE_ROLE_NAME");
inline constexpr TextKey PREOPE_STAR_NAME = key("PREOPE_STAR_NAME");

} // namespace Prefix

} // namespace quillmora
