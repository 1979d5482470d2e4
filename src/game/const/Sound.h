/*
 * Names the game's music and sound effects as constants that turn into file names only when they
 * are used. A constant holds the sound table's tag and a name; converting it to a string goes
 * through `TextKey::text`, which searches the table and loads it at the first request. Since
 * nothing is cached in the constant, a table that is loaded again takes effect at the next use.
 * Code that has only a name at run time uses `lookup` instead, which searches the same table.
 */
#pragma once

#include "game/const/TextKey.h"

namespace quillmora::Sound {

// Being constexpr, this reads no table, so the constants below exist before any data module is
// loaded. The result keeps only a view of the name: the characters must outlive the key, which
// string literals do and a temporary string would not.
constexpr TextKey key(std::string_view name) {
    return {TextTable::sound, name};
}

/// The file for a name that is composed or stands in a row; empty when there is no such sound.
inline const std::string& lookup(std::string_view name) {
    // Goes straight to `findText` and so logs nothing for an unknown name, unlike a constant,
    // whose `text()` logs an error. Callers that try names which may have no sound need to test
    // the result for empty. The reference points into the loaded table, so copy the string if it
    // must survive a reload of that table.
    return findText(TextTable::sound, name);
}

// Music
inline constexpr TextKey MUSIC_MAP_BGM = key("MUSIC_MAP_BGM");
// In this header each string repeats its constant's identifier, but only the string is searched
// for. Renaming the constant alone leaves the sound as it is, while changing the string needs a
// matching entry in the sound module.
inline constexpr TextKey MUSIC_BATTLE_BGM = key("MUSIC_BATTLE_BGM");
inline constexpr TextKey MUSIC_RAFFLEBGM = key("MUSIC_RAFFLEBGM");
inline constexpr TextKey MUSIC_MANHUA = key("MUSIC_MANHUA");
inline constexpr TextKey MUSIC_MANHUAF = key("MUSIC_MANHUAF");
inline constexpr TextKey MUSIC_MANHUAS = key("MUSIC_MANHUAS");
inline constexpr TextKey MUSIC_MANHUAT = key("MUSIC_MANHUAT");

// Interface
inline constexpr TextKey SOUND_UI_MAP_CLICK = key("SOUND_UI_MAP_CLICK");
inline constexpr TextKey SOUND_UI_MAP_BACK = key("SOUND_UI_MAP_BACK");
inline constexpr TextKey SOUND_UI_HERO_SLIDE = key("SOUND_UI_HERO_SLIDE");
inline constexpr TextKey SOUND_UI_HERO_POPUP = key("SOUND_UI_HERO_POPUP");
inline constexpr TextKey SOUND_UI_HERO_BACK = key("SOUND_UI_HERO_BACK");
inline constexpr TextKey SOUND_UI_HERO_LVUP = key("SOUND_UI_HERO_LVUP");
inline constexpr TextKey SOUND_UI_HERO_ADD = key("SOUND_UI_HERO_ADD");
inline constexpr TextKey SOUND_UI_LOTTERY_POPUP = key("SOUND_UI_LOTTERY_POPUP");
inline constexpr TextKey SOUND_UI_LOTTERY_BACK = key("SOUND_UI_LOTTERY_BACK");
inline constexpr TextKey SOUND_UI_LOTTERY_UNTOUGH = key("SOUND_UI_LOTTERY_UNTOUGH");
inline constexpr TextKey SOUND_UI_LOTTERY_KEY = key("SOUND_UI_LOTTERY_KEY");
inline constexpr TextKey SOUND_UI_LOTTERY_OPEN = key("SOUND_UI_LOTTERY_OPEN");
inline constexpr TextKey SOUND_UI_READY_SLIDE = key("SOUND_UI_READY_SLIDE");
inline constexpr TextKey SOUND_UI_READY_CLICK = key("SOUND_UI_READY_CLICK");
inline constexpr TextKey SOUND_UI_READY_BACK = key("SOUND_UI_READY_BACK");
inline constexpr TextKey SOUND_UI_READY_CHOSE = key("SOUND_UI_READY_CHOSE");

// Battle
inline constexpr TextKey SOUND_BATTLE_UNDERATTACK = key("SOUND_BATTLE_UNDERATTACK");
inline constexpr TextKey SOUND_BATTLE_CHOSE = key("SOUND_BATTLE_CHOSE");
inline constexpr TextKey SOUND_BATTLE_IMMUNITY = key("SOUND_BATTLE_IMMUNITY");
inline constexpr TextKey SOUND_BATTLE_CANCEL = key("SOUND_BATTLE_CANCEL");
inline constexpr TextKey SOUND_BATTLE_GIVEUP = key("SOUND_BATTLE_GIVEUP");
inline constexpr TextKey SOUND_BATTLE_BOSS_SKILL = key("SOUND_BATTLE_BOSS_SKILL");
inline constexpr TextKey SOUND_BATTLE_ACTION = key("SOUND_BATTLE_ACTION");
// A numbered name can also be composed: "SOUND_BATTLE_CLICK_ADDTION" followed by "2" and passed to
// `lookup` finds the same entry as the second constant here. The spelling is part of the key, so
// it has to agree with the module letter for letter.
inline constexpr TextKey SOUND_BATTLE_CLICK_ADDTION1 = key("SOUND_BATTLE_CLICK_ADDTION1");
inline constexpr TextKey SOUND_BATTLE_CLICK_ADDTION2 = key("SOUND_BATTLE_CLICK_ADDTION2");
inline constexpr TextKey SOUND_BATTLE_CLICK_ADDTION3 = key("SOUND_BATTLE_CLICK_ADDTION3");
inline constexpr TextKey SOUND_BATTLE_CLICK_ADDTION4 = key("SOUND_BATTLE_CLICK_ADDTION4");
inline constexpr TextKey SOUND_BATTLE_BRANCH = key("SOUND_BATTLE_BRANCH");
inline constexpr TextKey SOUND_BATTLE_WOOD = key("SOUND_BATTLE_WOOD");
inline constexpr TextKey SOUND_BATTLE_WOODEN = key("SOUND_BATTLE_WOODEN");
inline constexpr TextKey SOUND_BATTLE_STONEWALL = key("SOUND_BATTLE_STONEWALL");
inline constexpr TextKey SOUND_BATTLE_WALLS = key("SOUND_BATTLE_WALLS");
inline constexpr TextKey SOUND_BATTLE_MOUND = key("SOUND_BATTLE_MOUND");
inline constexpr TextKey SOUND_BATTLE_PILLARS = key("SOUND_BATTLE_PILLARS");
inline constexpr TextKey SOUND_BATTLE_INK = key("SOUND_BATTLE_INK");
inline constexpr TextKey SOUND_BATTLE_SHEEP = key("SOUND_BATTLE_SHEEP");
inline constexpr TextKey SOUND_BATTLE_BAT = key("SOUND_BATTLE_BAT");
// The combo names run from 1 to 4. A composed name with a higher number has no constant here, and
// `lookup` gives an empty string for it unless the module has such an entry.
inline constexpr TextKey SOUND_BATTLE_COMBO1 = key("SOUND_BATTLE_COMBO1");
inline constexpr TextKey SOUND_BATTLE_COMBO2 = key("SOUND_BATTLE_COMBO2");
inline constexpr TextKey SOUND_BATTLE_COMBO3 = key("SOUND_BATTLE_COMBO3");
inline constexpr TextKey SOUND_BATTLE_COMBO4 = key("SOUND_BATTLE_COMBO4");
inline constexpr TextKey SOUND_BATTLE_COLLECT = key("SOUND_BATTLE_COLLECT");
inline constexpr TextKey SOUND_BATTLE_BSLIME = key("SOUND_BATTLE_BSLIME");
inline constexpr TextKey SOUND_BATTLE_SSLIME = key("SOUND_BATTLE_SSLIME");
inline constexpr TextKey SOUND_BATTLE_GRASS = key("SOUND_BATTLE_GRASS");

// Story
inline constexpr TextKey SOUND_MANHUA1 = key("SOUND_MANHUA1");
// The number is part of the name and not an index: these are nine separate entries, and a missing
// one does not fall back to its neighbour.
inline constexpr TextKey SOUND_MANHUA2 = key("SOUND_MANHUA2");
inline constexpr TextKey SOUND_MANHUA3 = key("SOUND_MANHUA3");
inline constexpr TextKey SOUND_MANHUA4 = key("SOUND_MANHUA4");
inline constexpr TextKey SOUND_MANHUA5 = key("SOUND_MANHUA5");
inline constexpr TextKey SOUND_MANHUA6 = key("SOUND_MANHUA6");
inline constexpr TextKey SOUND_MANHUA7 = key("SOUND_MANHUA7");
inline constexpr TextKey SOUND_MANHUA8 = key("SOUND_MANHUA8");
inline constexpr TextKey SOUND_MANHUA9 = key("SOUND_MANHUA9");

// Stars
inline constexpr TextKey SOUND_STARLEVEL = key("SOUND_STARLEVEL");
inline constexpr TextKey SOUND_STAR1 = key("SOUND_STAR1");
inline constexpr TextKey SOUND_STAR2 = key("SOUND_STAR2");
inline constexpr TextKey SOUND_STAR3 = key("SOUND_STAR3");
inline constexpr TextKey SOUND_LASTSTAR = key("SOUND_LASTSTAR");

// Rewards and results
inline constexpr TextKey SOUND_OPEN_POINT = key("SOUND_OPEN_POINT");
inline constexpr TextKey SOUND_KEY = key("SOUND_KEY");
inline constexpr TextKey SOUND_RUNE1 = key("SOUND_RUNE1");
inline constexpr TextKey SOUND_RUNE2 = key("SOUND_RUNE2");
// The string has to stay as the module spells it, because the search is exact and also minds upper
// and lower case.
inline constexpr TextKey SOUND_DIOMOND = key("SOUND_DIOMOND");
inline constexpr TextKey SOUND_WIN = key("SOUND_WIN");
inline constexpr TextKey SOUND_LOSE = key("SOUND_LOSE");
inline constexpr TextKey SOUND_XINWIN = key("SOUND_XINWIN");
inline constexpr TextKey SOUND_NEW_WIN = key("SOUND_NEW_WIN");
inline constexpr TextKey SOUND_RECEIVE = key("SOUND_RECEIVE");
inline constexpr TextKey SOUND_BOMB = key("SOUND_BOMB");
// This name and the next carry no `SOUND_` prefix, so code that composes names by adding that
// prefix would not find them.
inline constexpr TextKey POWERUSE = key("POWERUSE");
inline constexpr TextKey DRAGMAP = key("DRAGMAP");
inline constexpr TextKey SOUND_OPENXZ = key("SOUND_OPENXZ");
inline constexpr TextKey SOUND_FLY = key("SOUND_FLY");

} // namespace quillmora::Sound
