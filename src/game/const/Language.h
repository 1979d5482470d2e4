/*
 * Gives code two ways to the texts of the language table: a constant for a name known when the
 * code is written, and lookup() for one put together at run time. Both use the same table, so a
 * constant and a composed string can lead to the same entry. The constants hold the table and a
 * name and not the words to be shown. The groups below only help the reader: they share one
 * namespace and one table, so an identifier can be defined only once across them.
 */
#pragma once

#include "game/const/TextKey.h"

namespace quillmora::Language {

// Ties a name to the language table. It runs at compile time for the constants below, before any
// text can have been read, so they are usable even while other static objects are being
// initialised. The string_view does not own its characters; the literals passed here last as long
// as the program, which a composed string would not. For such a string use lookup().
constexpr TextKey key(std::string_view name) {
    return {TextTable::language, name};
}

/// For a composed name, such as "Tips3"; empty when there is no such text.
inline const std::string& lookup(std::string_view name) {
    // Searches at once and returns a reference, so no text is copied unless the caller stores it
    // in a std::string or a plain auto. A misspelt constant does not compile, but a misspelt name
    // here shows up only as an empty text at run time, so a caller that composes names has to
    // reckon with an empty result.
    return findText(TextTable::language, name);
}

// Battle screen and its dialogs
inline constexpr TextKey Moves = key("Moves");
// The string, and not the identifier, is what names the entry. Renaming the constant alone leaves
// the text as it is; changing the string selects another entry, so the table has to change with
// it.
inline constexpr TextKey Task_Purpose = key("Task_Purpose");
inline constexpr TextKey Statistics_Task = key("Statistics_Task");
inline constexpr TextKey Speak_Moves_Out = key("Speak_Moves_Out");
inline constexpr TextKey Speak_Rest_Game = key("Speak_Rest_Game");
inline constexpr TextKey No_Element_Can = key("No_Element_Can");
inline constexpr TextKey ToolSpeakHint = key("ToolSpeakHint");
// The number at the end of this name and the next three is a goods id from Config: 63 is
// TOOL_RAINBOW_BALL, 64 TOOL_MAGIC_BALL, 65 TOOL_BRUSH and 66 TOOL_BOMB. Joining "ToolItem" and
// the id 65 gives "ToolItem65", so a changed id needs a changed name here and in the table.
inline constexpr TextKey ToolItem63 = key("ToolItem63");
inline constexpr TextKey ToolItem64 = key("ToolItem64");
inline constexpr TextKey ToolItem65 = key("ToolItem65");
inline constexpr TextKey ToolItem66 = key("ToolItem66");
inline constexpr TextKey Currently_Owns_Diamond = key("Currently_Owns_Diamond");
inline constexpr TextKey Time_out = key("Time_out");
inline constexpr TextKey Give_Up = key("Give_Up");
inline constexpr TextKey Again = key("Again");
inline constexpr TextKey Continue = key("Continue");
inline constexpr TextKey Steps_Have_Exhausted = key("Steps_Have_Exhausted");
inline constexpr TextKey Game_moveStep = key("Game_moveStep");
inline constexpr TextKey Use_Stone = key("Use_Stone");
inline constexpr TextKey Use_Diamonds = key("Use_Diamonds");
inline constexpr TextKey Buy_buyStone = key("Buy_buyStone");

// World map, gate dialogs and the pre-battle team dialog
inline constexpr TextKey no_open_point = key("no_open_point");
inline constexpr TextKey Game_Cattle_X = key("Game_Cattle_X");
// A different entry from gm_start further down; the two names are not interchangeable.
inline constexpr TextKey START = key("START");
inline constexpr TextKey LV = key("LV");
// A text, whereas Config::POWER is the save entry for the amount of stamina. Qualify the name
// where both headers are in use, since importing both namespaces would make it ambiguous.
inline constexpr TextKey POWER = key("POWER");
inline constexpr TextKey Gloas_Task = key("Gloas_Task");
inline constexpr TextKey Game_Free_Unlock = key("Game_Free_Unlock");
inline constexpr TextKey Unlock_Success = key("Unlock_Success");
inline constexpr TextKey Hero_Need_have = key("Hero_Need_have");
inline constexpr TextKey Hero_Bit_Level = key("Hero_Bit_Level");
inline constexpr TextKey Hero_Current_Level = key("Hero_Current_Level");
inline constexpr TextKey Hero_LvUnlock = key("Hero_LvUnlock");
inline constexpr TextKey Game_Collect = key("Game_Collect");
inline constexpr TextKey Star_Ower = key("Star_Ower");
inline constexpr TextKey Star_Tollgate = key("Star_Tollgate");
inline constexpr TextKey Hero_StarUnlock = key("Hero_StarUnlock");
inline constexpr TextKey gm_start = key("gm_start");
inline constexpr TextKey Level_Up = key("Level_Up");
inline constexpr TextKey Select_Hero_Figth = key("Select_Hero_Figth");

// Result scenes
inline constexpr TextKey Gloas_Goods = key("Gloas_Goods");
inline constexpr TextKey Rward_Key_Scene = key("Rward_Key_Scene");
// The five names differ only in the number, so they can be composed: "Tips" and 3 give "Tips3",
// which lookup() finds as the same entry as the constant Tips3. A number that has no entry gives
// an empty text, so the range from which a number is drawn must match the entries in the table.
inline constexpr TextKey Tips1 = key("Tips1");
inline constexpr TextKey Tips2 = key("Tips2");
inline constexpr TextKey Tips3 = key("Tips3");
inline constexpr TextKey Tips4 = key("Tips4");
inline constexpr TextKey Tips5 = key("Tips5");

// Heroes
inline constexpr TextKey Game_Hero_Get = key("Game_Hero_Get");
inline constexpr TextKey Game_Attack = key("Game_Attack");
inline constexpr TextKey Game_Skill = key("Game_Skill");
inline constexpr TextKey Game_Great = key("Game_Great");
inline constexpr TextKey Your_hero_rating = key("Your_hero_rating");
inline constexpr TextKey Complement_runes = key("Complement_runes");
inline constexpr TextKey Complement = key("Complement");
inline constexpr TextKey Hero_dig_it = key("Hero_dig_it");
inline constexpr TextKey Hero_GetWay = key("Hero_GetWay");
inline constexpr TextKey BuyPet_Hint = key("BuyPet_Hint");

// Stamina store and bag
inline constexpr TextKey Power_Store = key("Power_Store");
inline constexpr TextKey You_Have_Power = key("You_Have_Power");
inline constexpr TextKey Power_Mian = key("Power_Mian");
inline constexpr TextKey Buy_Fatigue = key("Buy_Fatigue");
inline constexpr TextKey Game_Limit = key("Game_Limit");
// Game_max_power, MaxPowerLimit and gm_PowerMax are three separate entries despite their similar
// names.
inline constexpr TextKey Game_max_power = key("Game_max_power");
inline constexpr TextKey MaxPowerLimit = key("MaxPowerLimit");
inline constexpr TextKey Buy_MaxPowerLimit = key("Buy_MaxPowerLimit");
inline constexpr TextKey gm_powerAdd = key("gm_powerAdd");
inline constexpr TextKey gm_PowerMax = key("gm_PowerMax");
inline constexpr TextKey Game_Back = key("Game_Back");
inline constexpr TextKey Tool_Use = key("Tool_Use");

// Shop, chest room and rewards
inline constexpr TextKey RICH = key("RICH");
inline constexpr TextKey Game_Store = key("Game_Store");
inline constexpr TextKey Game_Tool = key("Game_Tool");
inline constexpr TextKey Game_Diamond = key("Game_Diamond");
inline constexpr TextKey Akey_Open = key("Akey_Open");
inline constexpr TextKey Open_Chestoff = key("Open_Chestoff");
inline constexpr TextKey Game_no_Key = key("Game_no_Key");
inline constexpr TextKey List_is_Null = key("List_is_Null");
inline constexpr TextKey Get_ItemHint = key("Get_ItemHint");
inline constexpr TextKey Game_OK = key("Game_OK");
inline constexpr TextKey Congratulations_You_Get = key("Congratulations_You_Get");
inline constexpr TextKey Game_Num_Diamond = key("Game_Num_Diamond");
inline constexpr TextKey Game_TheKey = key("Game_TheKey");
inline constexpr TextKey Game_Yellow_Rune = key("Game_Yellow_Rune");
inline constexpr TextKey Game_Blue_Rune = key("Game_Blue_Rune");

// Sign-in, star exchange, gifts and the video reward
inline constexpr TextKey Game_Sign = key("Game_Sign");
inline constexpr TextKey Game_Checked_Sign = key("Game_Checked_Sign");
inline constexpr TextKey Game_do_Sign = key("Game_do_Sign");
inline constexpr TextKey Game_Day = key("Game_Day");
inline constexpr TextKey gm_di = key("gm_di");
inline constexpr TextKey Success_Received = key("Success_Received");
inline constexpr TextKey Stars_Exchange = key("Stars_Exchange");
inline constexpr TextKey Determine_Exchange = key("Determine_Exchange");
inline constexpr TextKey Star_Exchange_Get = key("Star_Exchange_Get");
inline constexpr TextKey Not_Three_Star = key("Not_Three_Star");
inline constexpr TextKey Receive_Gifts = key("Receive_Gifts");
inline constexpr TextKey Game_TimeReciprocal = key("Game_TimeReciprocal");
inline constexpr TextKey Game_StoredValue = key("Game_StoredValue");
inline constexpr TextKey Gmae_Receive_free = key("Gmae_Receive_free");
inline constexpr TextKey Game_Been_Exhausted = key("Game_Been_Exhausted");
// Ends in a small-lettered plural, unlike Game_Num_Diamond above; each string is passed on exactly
// as spelt.
inline constexpr TextKey Video_Num_diamonds = key("Video_Num_diamonds");

// Settings, account and friends
inline constexpr TextKey SETTING = key("SETTING");
inline constexpr TextKey gm_Account = key("gm_Account");
inline constexpr TextKey gm_selfAccount = key("gm_selfAccount");
inline constexpr TextKey gm_NameNil = key("gm_NameNil");
inline constexpr TextKey gm_DirtyWord = key("gm_DirtyWord");
inline constexpr TextKey gm_motifyNameSucceed = key("gm_motifyNameSucceed");
inline constexpr TextKey gm_NoNamePlay = key("gm_NoNamePlay");
inline constexpr TextKey gm_ServerClose = key("gm_ServerClose");
// Spelt with "Sever" where gm_ServerClose has "Server". The table is asked for this very spelling,
// so the constant, the string and the entry go together.
inline constexpr TextKey gm_SeverConnectFails = key("gm_SeverConnectFails");
inline constexpr TextKey gm_RequstError = key("gm_RequstError");
inline constexpr TextKey gm_add = key("gm_add");
inline constexpr TextKey gm_sureAdd = key("gm_sureAdd");
inline constexpr TextKey gm_AddSucceed = key("gm_AddSucceed");
inline constexpr TextKey gm_cannotAddSelf = key("gm_cannotAddSelf");
inline constexpr TextKey gm_FriendExist = key("gm_FriendExist");
inline constexpr TextKey gm_PlayNil = key("gm_PlayNil");
inline constexpr TextKey gm_guan = key("gm_guan");
inline constexpr TextKey Game_E_mail = key("Game_E_mail");
inline constexpr TextKey Game_QQ = key("Game_QQ");
inline constexpr TextKey Game_Email_Number = key("Game_Email_Number");

// Message boxes
inline constexpr TextKey Game_Tips = key("Game_Tips");
inline constexpr TextKey Game_Exit = key("Game_Exit");
inline constexpr TextKey Game_Appraisal = key("Game_Appraisal");
inline constexpr TextKey Game_No = key("Game_No");
// A complete name in itself, not a beginning to which the Game_ names are added.
inline constexpr TextKey Game = key("Game");
inline constexpr TextKey Game_gotoAppraisal = key("Game_gotoAppraisal");
inline constexpr TextKey Game_Cancel = key("Game_Cancel");

} // namespace quillmora::Language
