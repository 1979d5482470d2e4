#pragma once

#include "game/const/SaveRecords.h"

#include <array>

namespace quillmora::Config {

// Screen and board, in design units
inline constexpr int FRAME_RATE = 60;
inline constexpr double DATA_DESIGN_WIDTH = 852;
inline constexpr double DATA_DESIGN_HEIGHT = 1136;
/// Hero types and piece colours are one code: 1 purple, 2 red, 3 green, 4 blue, 5 yellow.
inline constexpr int DATA_PETTYPE_COUNT = 5;
inline constexpr double Grid_MAX_Pix_Width = 88;
inline constexpr double Grid_MAX_Pix_Height = 80;
/// In cells, as is the height: a map's whole grid, margins included.
inline constexpr int Element_Grid_Width = 11;
inline constexpr int Element_Grid_Height = 9;
inline constexpr double FALL_GRAVITY = 30;
inline constexpr double FALL_VELOCITY = 300;
inline constexpr double BATTLE_SCENE_OFFSET_HEIGHT = 80;
inline constexpr double DATA_MAP_LAYER_HEIGHT = 980;
inline constexpr double DATA_EMBATTLE_PET_WIDTH = 100;
inline constexpr double DATA_EMBATTLE_PET_HEIGHT = 320;

// Timings, in seconds
inline constexpr double DELETE_WIDGET_INTERVAL = 0.03;
inline constexpr double DELETE_BOMB_INTERVAL = 0.06;
/// A star's flight in the end-of-level bonus.
inline constexpr double MOVW_WIN_INTERVAL = 0.55;
/// The countdown of the out-of-moves dialog.
inline constexpr int MOVE_FAIL_INTERVAL = 8;
inline constexpr double Newbie_Move_Delay = 0.4;
/// One step of stamina regeneration, in minutes.
inline constexpr int POWER_CD_TIME = 10;

// Stamina, keys, heroes and levels
inline constexpr int Maximum_physical_limit = 100;
inline constexpr int BUY_LIMIT_POWER_DIAMOND = 500;
inline constexpr int BUY_LIMIT_POWER_ADD = 5;
inline constexpr int BUY_KEY_NUM = 3;
/// Damage for each piece of a colour that has no hero in the team.
inline constexpr int BASE_ATTACK = 50;
/// Heroes, and below it chests, open on the levels strictly above this one.
inline constexpr int OPEN_ROLE_POINT = 1001;
inline constexpr int OPEN_KEY_POINT = 1006;
inline constexpr int FIRST_POINT = 1001;
inline constexpr int LAST_POINT = 1100;
inline constexpr int MAX_PET_LEVEL = 20;

// Goods ids
inline constexpr int DIANMOND_ID1 = 6;
inline constexpr int KEY_ID = 7;
inline constexpr int YELLOW_ID1 = 114;
inline constexpr int YELLOW_ID2 = 115;
inline constexpr int YELLOW_ID3 = 116;
inline constexpr int BULE_ID1 = 117;
inline constexpr int BULE_ID2 = 118;
inline constexpr int BULE_ID3 = 119;
inline constexpr int DIANMOND_ID2 = 120;
inline constexpr int DIANMOND_ID3 = 121;
inline constexpr int POWER_ID = 122;
inline constexpr int POWER_LIMIT_ID = 123;
inline constexpr int Relive_ID = 124;
inline constexpr int TOOL_RAINBOW_BALL = 63;
inline constexpr int TOOL_MAGIC_BALL = 64;
inline constexpr int TOOL_BRUSH = 65;
inline constexpr int TOOL_BOMB = 66;
/// Stamina potions, from small to large.
inline constexpr int POTION_SMALL = 67;
inline constexpr int POTION_MEDIUM = 68;
inline constexpr int POTION_LARGE = 69;

// Product ids
inline constexpr int PLAY_ID5 = 5;
inline constexpr int PLAY_ID6 = 6;
inline constexpr int PLAY_ID250 = 250;
inline constexpr int PLAY_ID750 = 750;
inline constexpr int PLAY_ID1800 = 1800;
inline constexpr int PLAY_ID4500 = 4500;
inline constexpr int PLAY_ID10000 = 10000;
inline constexpr int PLAY_ID300 = 300;
inline constexpr int PLAY_ID301 = 301;
inline constexpr int PLAY_ID302 = 302;
inline constexpr int PLAY_ID303 = 303;
inline constexpr int PLAY_ID304 = 304;
inline constexpr int PLAY_ID305 = 305;
inline constexpr int PLAY_ID1008 = 1008;

// Entries of the save
/// The highest open level id.
inline constexpr SaveEntry<int> POINT{"point"};
inline constexpr SaveEntry<int> POWER{"power"};
inline constexpr SaveEntry<int> LIMITPOWER{"limitPower"};
/// Of the last step of stamina regeneration.
inline constexpr SaveEntry<SavedTime> POWERTIME{"powerTime"};
inline constexpr SaveEntry<int> DIAMOND{"diamond"};
inline constexpr SaveEntry<int> YELLOW{"yellow"};
inline constexpr SaveEntry<int> BLUE{"blue"};
inline constexpr SaveEntry<int> KEY{"key"};
inline constexpr SaveEntry<int> Relive{"relive"};
inline constexpr SaveEntry<ItemCounts> Storage{"items"};
inline constexpr SaveEntry<SignRecord> Sign{"sign"};
inline constexpr SaveEntry<StarRecord> Star{"star"};
inline constexpr SaveEntry<TutorialProgress> Events{"events"};
inline constexpr SaveEntry<FristRecord> isFrist{"isFrist"};
inline constexpr SaveEntry<int> isfristTop{"isfristTop"};
/// 1 once any product has been granted.
inline constexpr SaveEntry<int> isDiamond{"isDiamond"};
/// When the top-up gift's countdown ends.
inline constexpr SaveEntry<SavedTime> fristTime{"fristTime"};
/// The first gift's button works only at 1 or more.
inline constexpr SaveEntry<int> isNo{"isNo"};
inline constexpr SaveEntry<BrisoltRecord> Brisolt{"brisolt"};
inline constexpr SaveEntry<int> isMainShare{"isMainShare"};
/// The nickname; "nil" until one is chosen.
inline constexpr SaveEntry<std::string> playName{"playName"};
inline constexpr SaveEntry<FriendRecords> friendInfo{"friendInfo"};
inline constexpr SaveEntry<int> gameScore{"gameScore"};
inline constexpr SaveEntry<int> ID{"ID"};
/// The account id on the game server; "nil" until it has given one.
inline constexpr SaveEntry<std::string> name{"name"};
/// The music switch, and below it that of the effects: 1 on, 0 off.
inline constexpr SaveEntry<int> bgm{"bgm"};
inline constexpr SaveEntry<int> sound{"sound"};

/// The owned heroes of a type.
constexpr SaveEntry<PetRecords> pet(int type) {
    constexpr std::array names{"pet1", "pet2", "pet3", "pet4", "pet5"};
    return {names.at(static_cast<std::size_t>(type - 1))};
}

inline constexpr PointRecord POINT_DATA_DUALFT{};

} // namespace quillmora::Config
