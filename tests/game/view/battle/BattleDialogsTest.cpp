/*
 * Plays whole battles up to the moment a dialog interferes, then checks what is left: the board's
 * picture, the saved counters, the next scene and the calls that reached the host. A test first
 * fixes the level, the monsters and the saved amounts, since start() builds the battle from them.
 * trace() and release() then play a line, and run() or runUntil() let time pass until the dialog
 * is up. Rounds inside one test share the fixture, so each puts back the values that the round
 * before it changed.
 */
#include "game/const/Event.h"
#include "game/const/Sound.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/element/Line.h"
#include "game/view/battle/element/Widget.h"
#include "game/view/battle/panel/MovesPanel.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "platform/host/DesktopHost.h"
#include "platform/storage/Files.h"
#include "sdk/DPayCenter.h"
#include "support/BattleTest.h"

#include <gmock/gmock.h>

namespace quillmora {
namespace {

class BattleDialogsTest : public BattleTest {
protected:
    BattleDialogsTest() : BattleTest({.platform = "android"}) {}

    void pause() {
        tap(pauseButton());
        run(popInSeconds);
    }
    // Returns straight after the release, before any time has passed, so the caller decides what
    // happens during the removal and the fall. The move count has to be set before start(), and it
    // stays at 1 for the rest of the test.
    void playLastMove() {
        level.moves = 1;
        start({"R R R", "Y Y Y"});
        trace({{0, 0}, {1, 0}, {2, 0}});
        release();
    }
    // A failed ASSERT_TRUE leaves just this helper, and the calling test goes on with its own
    // checks.
    void runOutOfMoves() {
        playLastMove();
        ASSERT_TRUE(runUntil([] { return isOpen(Dialog::outOfMoves); }));
        run(popInSeconds);
    }
    bool hostHeard(std::string_view text) {
        return std::ranges::any_of(host().takeCalls(), [text](const std::string& call) {
            return call.find(text) != std::string::npos;
        });
    }
};

TEST_F(BattleDialogsTest, PauseHoldsTheFallAndTheMonster) {
    // The line of three deals 150 at 50 a piece, so a monster of 9000 outlives it and is there to
    // be asked about its pause.
    field({"hp = 9000"});
    start({"R R R", "Y Y Y"});
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    pause();
    EXPECT_TRUE(hostHeard("adPause"));
    // Far longer than a fall needs: the cell stays empty because the pause holds the refill.
    run(5);
    EXPECT_FALSE(cell(0, 0).widget);
    EXPECT_TRUE(monster().isPaused());

    // A second dialog over the pause must not wake the monster when it closes, because the pause
    // dialog is still open below it. Only the continue button ends the pause.
    open(Dialog::buyToolItem, {.index = Config::TOOL_BOMB});
    press("closeButton");
    EXPECT_TRUE(monster().isPaused());

    press("Button_1");
    awaitTurn();
    EXPECT_FALSE(monster().isPaused());
}

TEST_F(BattleDialogsTest, TheSwitchesAreSaved) {
    start({"Y Y Y"});
    pause();
    // Button_4 flips the music and Button_5 the sound. After one press of each both are off, and
    // the second press of Button_4 starts the battle music again and stores 1.
    press("Button_4");
    press("Button_5");
    EXPECT_EQ(speaker().music(), "");
    EXPECT_TRUE(dialog().child("Button_4/music_2").isVisible());
    EXPECT_EQ(saved(Config::sound), 0);
    press("Button_4");
    EXPECT_EQ(speaker().music(), Sound::MUSIC_BATTLE_BGM.text());
    EXPECT_EQ(saved(Config::bgm), 1);
}

TEST_F(BattleDialogsTest, GivingUpInTheMiddleOfARemovalLeavesNothingBehind) {
    field({"hp = 9000"});
    start({"R R h K G G G", "G G G G G G G", "G G G G G G G"});
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    pause();
    // Guards the test's premise. The h in the line blasts the K beside it, which keeps the removal
    // going past the dialog's pop-in; were it finished by now, giving up would interrupt nothing.
    ASSERT_TRUE(board->eliminateWidget.isBusy());
    press("Button_3");
    run(5);
    EXPECT_EQ(lost->id, level.id);
    EXPECT_EQ(flyingPieces(), 0);
    EXPECT_TRUE(hostHeard("Level1001_放弃任务"));
}

TEST_F(BattleDialogsTest, ADialogThatOpensOverALineDropsItUnplayed) {
    field({"hp = 9000"});
    const BoardRows rows{"R R R R", "Y Y Y Y"};
    const std::pair<const char*, Callback> openings[] = {
        {"the back key", [] { DesktopHost().pressBack(); }},
        {"the game itself", [] { dialogManager().open(Dialog::buyToolItem, {.index = Config::TOOL_BOMB}); }},
    };
    for (const auto& [opener, open] : openings) {
        SCOPED_TRACE(opener);
        const int power = saved(Config::POWER);
        start(rows);
        trace({{0, 0}, {1, 0}, {2, 0}});
        open();
        run(popInSeconds);
        ASSERT_NE(dialogManager().topDialog(), nullptr);
        // The finger goes on to the fourth red and lifts with the dialog open. Neither may revive
        // the dropped line, which would cost a move and hurt the monster.
        moveOnto({3, 0});
        release();
        run(3);
        EXPECT_EQ(picture(4, 2), rows);
        EXPECT_TRUE(std::ranges::none_of(board->views.lineLayer.getChildren(), &Node::isVisible));
        // The yellow at (0, 1) was not part of the line, so full opacity shows that the dropped
        // line leaves no dimming on the rest of the board.
        EXPECT_EQ(view(0, 1).eliminate.picture().getOpacity(), 255);
        EXPECT_EQ(monster().getHp(), 9000);
        EXPECT_EQ(parts().goals.getMoves(), level.moves);
        EXPECT_EQ(saved(Config::POWER), power);

        dialog().close();
        playLine({{0, 0}, {1, 0}, {2, 0}});
        EXPECT_LT(monster().getHp(), 9000) << "the board takes the next line";
    }
}

TEST_F(BattleDialogsTest, AgainNeedsTheStaminaButTakesNone) {
    start({"Y Y Y"});
    pause();
    // One below the level's price is the highest amount that must still be refused. The rounds
    // below hold exactly the price, the lowest that is enough, and must still hold it afterwards.
    save(Config::POWER, level.power - 1);
    press("Button_2");
    ASSERT_TRUE(isOpen(Dialog::power));
    dialog().close();

    save(Config::POWER, level.power);
    for (const bool isClosedInFlight : {false, true}) {
        SCOPED_TRACE(isClosedInFlight);
        start({"Y Y Y"});
        // Expires when the first battle scene is destroyed. Being on Scene::Battle proves nothing
        // by itself, since the old battle would satisfy it too.
        const Weak<BaseScene> first = scene();
        pause();
        press("Button_2");
        // The second round closes the pause dialog while the restart is already under way, and the
        // new battle must come all the same.
        if (isClosedInFlight)
            press("closeButton");
        run(3);
        EXPECT_FALSE(first);
        EXPECT_TRUE(isOn(Scene::Battle));
        EXPECT_EQ(saved(Config::POWER), level.power);
    }
}

TEST_F(BattleDialogsTest, AContinueTakesAStoneBeforeDiamonds) {
    struct Case {
        int stones;
        int diamonds;
        const char* price;
        int stonesLeft;
        int diamondsLeft;
    };
    // With 2 stones the button reads "1 (2)", one stone goes and the 100 diamonds stay. With no
    // stone it reads "100", and the diamonds drop to 0.
    for (const auto& [stones, diamonds, price, stonesLeft, diamondsLeft] :
         {Case{2, 100, "1 (2)", 1, 100}, Case{0, 100, "100", 0, 0}}) {
        save(Config::Relive, stones);
        save(Config::DIAMOND, diamonds);
        runOutOfMoves();
        int diamondEvents = 0;
        // Stays at zero even in the round that spends 100 diamonds.
        scene().addEventListener(Event::UPDATA_DIAMOND, [&diamondEvents] { ++diamondEvents; });
        EXPECT_TRUE(hostHeard("Level1001_元素"));
        EXPECT_EQ(textAt("Text_5"), price);
        EXPECT_EQ(textAt("Text_1"), "999");
        press("Button_1");
        awaitTurn();
        run(0.5);
        // The move count was used up, so the 5 shown here are the moves that the continue gave.
        EXPECT_EQ(parts().movesUi.child<Label>("Panel_1/Text_1").getString(), "5");
        EXPECT_EQ(saved(Config::Relive), stonesLeft);
        EXPECT_EQ(saved(Config::DIAMOND), diamondsLeft);
        EXPECT_EQ(diamondEvents, 0);
    }
}

TEST_F(BattleDialogsTest, AChannelWithoutExtraMovesSellsNoContinueAndTheTimeRunsOut) {
    // Puts the game on a channel that does not sell the continue; loadFlags() has to run after the
    // write to pick it up.
    ASSERT_TRUE(writeFile(writablePath() + "src/sdk/DPayCenter.lua", "return { platform = 'elsewhere' }"));
    dPayCenter().loadFlags();
    for (const auto& [stones, diamonds] : {std::pair{2, 100}, std::pair{0, 100}}) {
        save(Config::Relive, stones);
        save(Config::DIAMOND, diamonds);
        // The first round ends in a loss. Without the reset, the wait below would succeed at once
        // in the second round.
        lost.reset();
        runOutOfMoves();
        press("Button_1");
        EXPECT_THAT(takeErrors(),
                    testing::ElementsAre(testing::HasSubstr("the channel elsewhere has no product 6")));
        EXPECT_TRUE(runUntil([this] { return lost.has_value(); }, 10));
        EXPECT_EQ(saved(Config::Relive), stones);
        EXPECT_EQ(saved(Config::DIAMOND), diamonds);
    }
}

TEST_F(BattleDialogsTest, TooFewDiamondsOpenTheShopAndStopTheCountdown) {
    save(Config::Relive, 0);
    // One diamond short of the price of 100.
    save(Config::DIAMOND, 99);
    runOutOfMoves();
    press("Button_1");
    // Longer than the nine seconds of the offer, so a countdown still running behind the shop
    // would have lost the battle by now.
    run(12);
    EXPECT_TRUE(isOpen(Dialog::shop));
    EXPECT_FALSE(lost);
    EXPECT_EQ(saved(Config::DIAMOND), 99);
}

TEST_F(BattleDialogsTest, AWinWaitsForAPause) {
    // The three reds of the last move meet this goal exactly.
    level.target = {{2, 3}};
    // Its skill piece is still in the air when the fall is over.
    recruit({1061});
    playLastMove();
    parts().petSkillInfo.setKillTypePercentage(SkillInfoLayer::Step::start, 2, 99);
    await(BattleEvent::FALL_COMPLETE);
    // The pause falls between the end of the fall and the win, so the win has to be held back
    // until the battle continues.
    pause();
    run(5);
    EXPECT_FALSE(parts().goals.isWon());
    EXPECT_EQ(saved(Config::POINT), level.id);

    press("Button_1");
    EXPECT_TRUE(runUntil([] { return isOn(Scene::CollectedWin); }));
}

TEST_F(BattleDialogsTest, TheLastMoveKillsBeforeTheMovesRunOut) {
    // Each piece deals 50, so the second one kills the first monster and the third hits the next,
    // which enters while the board falls.
    level.target = {};
    field({"hp = 75", "hp = 9000", "hp = 9000"});
    runOutOfMoves();
    // One of the three monsters is dead by the time the offer opens.
    EXPECT_EQ(textAt("Text_1"), "2");
    EXPECT_EQ(monster().getHp(), 9000 - 50);
}

TEST_F(BattleDialogsTest, ALastMoveThatKillsTheLastMonsterWins) {
    level.target = {};
    // At 50 a piece the second red brings 75 to zero, so the battle is won although the same line
    // used up the last move.
    field({"hp = 75"});
    playLastMove();
    EXPECT_TRUE(runUntil([] { return isOn(Scene::CollectedWin); }));
    EXPECT_FALSE(lost);
}

TEST_F(BattleDialogsTest, TheOfferWaitsForAPauseAndRunsOutInNineSeconds) {
    playLastMove();
    ASSERT_TRUE(runUntil([this] { return board->isAtRest(); }));
    run(0.5);
    EXPECT_TRUE(hostHeard("task_failed"));
    pause();
    run(15);
    EXPECT_FALSE(isOpen(Dialog::outOfMoves));
    press("Button_1");
    ASSERT_TRUE(runUntil([] { return isOpen(Dialog::outOfMoves); }, 1));

    // runUntil() stopped as the offer opened, so the count starts here: 8.9 s is just inside the
    // nine seconds, with "0" already on show, and 0.2 s more steps over the end.
    run(8.9);
    EXPECT_EQ(textAt("Text_9"), "0");
    run(0.2);
    EXPECT_TRUE(isOn(Scene::CollectedFailure));
    EXPECT_TRUE(hostHeard("adGift"));
}

} // namespace
} // namespace quillmora
