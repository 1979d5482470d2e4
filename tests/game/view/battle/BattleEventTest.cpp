/*
 * Pins the text behind the battle's event constants by lining up two lists, the names read from
 * the constants and the same names written out. An event is matched by its position, so a new one
 * has to go into both lists at the same place. Changing a text here is right only together with
 * whatever listens for it by that spelling.
 */
#include "game/view/battle/BattleEvent.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

// The names, not the keys, travel: the tutorial's scripts and the dialogs listen for them as spelled.
TEST(BattleEventTest, TheBattleSpeaksInTwentySixNamedEvents) {
    using namespace BattleEvent;
    // Reads just the name of each constant. The order is free as long as the literals below follow
    // it; swapping two entries in one list fails the test although no event has changed.
    const std::vector<std::string_view> names{OnTouchBegan.name,
                                              OnConnected.name,
                                              OnConnectBack.name,
                                              OnTouchEnd.name,
                                              OnTouchEndDelete.name,
                                              NEWBIE_EVENT.name,
                                              UPDATE_DATA.name,
                                              OnDeleteOne.name,
                                              OnCONVER.name,
                                              OnDeleteComplete.name,
                                              ENGINE_STOP.name,
                                              FALL_COMPLETE.name,
                                              OnDropMonsterSkill.name,
                                              OnDropPetSkill.name,
                                              OnBattleWin.name,
                                              NON_THREN.name,
                                              OnUpDataMoves.name,
                                              OnBattleSpeak.name,
                                              HideSkillInfoLayer.name,
                                              PAUSE.name,
                                              RESUME.name,
                                              ONPACMAN_ACTION.name,
                                              START_ENGINE.name,
                                              UpdateScore.name,
                                              BgAni.name,
                                              ShowMaskLayer.name};
    // The comparison is exact in case, spaces and spelling. "onTouchEnd" and "OnTouchEndDelete"
    // start differently, and "updata data" and "conver one" do not follow from their constants'
    // names, so a text cannot be derived from the identifier and has to be copied as it stands.
    EXPECT_EQ(
        names,
        (std::vector<std::string_view>{
            "onTouchBegan", "connected",     "connectBack",        "onTouchEnd",         "OnTouchEndDelete",
            "newbie event", "updata data",   "deleteOne",          "conver one",         "deleteComplete",
            "engine stop",  "fall complete", "OnDropMonsterSkill", "OnDropPetSkill",     "OnBattleWin",
            "non three",    "updDataMoves",  "OnBattleSpeak",      "hideSkillInfoLayer", "pause",
            "resume",       "PacMan action", "start engine",       "updateScore",        "bgAni",
            "showMaskLayer"}));
}

} // namespace
} // namespace quillmora
