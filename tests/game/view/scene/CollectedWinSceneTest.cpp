/*
 * Follows the screen after a won battle: stars appear, loot and keys fly to their counters, and
 * the button leads on to the map or the chests. Goods are in the save as soon as the screen is
 * made, while the totals shown wait for the flights to land, so the tests compare both at chosen
 * moments. The waiting times hold for a win of one star, and more stars delay what follows them.
 */
#include "game/const/Sound.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"
#include "support/Flights.h"
#include "support/OnlineTest.h"

namespace quillmora {
namespace {

constexpr int level = 1001;
/// Until a win of one star sends its loot off, and from then until all of that has landed.
constexpr double untilHandedOut = 2.1;
constexpr double untilLanded = 2.5;

class CollectedWinSceneTest : public OnlineTest {
protected:
    // Only enters the screen; the callers run the time they need. With no arguments it is a win of
    // one star without loot.
    void win(Loot loot = {}, int stars = 1) {
        enter(Scene::CollectedWin, {.levelId = level, .getGoods = std::move(loot), .starNum = stars});
    }
    static Node& layout() { return *scene().gLayer.getChildren().front(); }
    static Button& next() { return layout().child<Button>("Node_7/Button_1"); }
    static std::string keysShown() { return layout().child<Text>("Node_7/Text_2").getString(); }
    // In the order diamonds, yellow runes, blue runes.
    static std::vector<std::string> totalsShown() {
        return {scene().uiLayer.child<Text>("DiamondCounter/Panel_5/Text_1").getString(),
                scene().uiLayer.child<Text>("RuneCounters/Text_1").getString(),
                scene().uiLayer.child<Text>("RuneCounters/Text_2").getString()};
    }
};

TEST_F(CollectedWinSceneTest, LootIsCountedAsItLands) {
    constexpr int largeRune = 115;
    win({{Config::DIANMOND_ID1, 3}, {Config::YELLOW_ID1, 40}, {Config::BULE_ID1, 5}, {largeRune, 9}});
    run(untilHandedOut);
    // The save has 20 + 3 diamonds before the loot has landed, while the counter still says 20.
    EXPECT_EQ(saved(Config::DIAMOND), 23);
    EXPECT_EQ(totalsShown(), (std::vector<std::string>{"20", "0", "0"}));
    run(untilLanded);
    // The large rune has no counter, so its 9 pieces must not turn up in either of the runes'
    // totals.
    EXPECT_EQ(totalsShown(), (std::vector<std::string>{"23", "40", "5"}));
}

TEST_F(CollectedWinSceneTest, EveryEntryFliesAndTheCountersStandWhereTheirFlightsEnd) {
    constexpr int largeRune = 115;
    // As many digits as an int can have, to try the counter at its tightest, with enough room left
    // for the three diamonds added.
    constexpr int tenDigits = 1'234'567'890;
    for (const double width : {640, 852}) {
        SCOPED_TRACE(width);
        restart({.width = width});
        save(Config::DIAMOND, tenDigits);
        win({{Config::DIANMOND_ID1, 3},
             {Config::KEY_ID, 2},
             {Config::YELLOW_ID1, 40},
             {Config::BULE_ID1, 5},
             {largeRune, 9}});
        const double top = stageHeight();
        // Diamonds are placed from the right edge and runes from the middle: x is 540 and 295 in a
        // window 640 wide, 752 and 401 in one of 852.
        const std::map<int, std::pair<const char*, Vector2D>> ends{
            {Config::DIANMOND_ID1, {"DiamondCounter/Panel_5/Image_2", {width - 100, top - 45}}},
            {Config::YELLOW_ID1, {"RuneCounters/Image_1", {width / 2 - 25, top - 25}}},
            {Config::BULE_ID1, {"RuneCounters/Image_2", {width / 2 - 25, top - 55}}},
        };
        for (const auto& [goodsId, counter] : ends) {
            const Vector2D shown = scene().uiLayer.child(counter.first).worldPosition();
            EXPECT_NEAR((shown - counter.second).getLength(), 0, 1e-6) << counter.first;
        }
        // At its full size, with all of its pieces in the window and clear of the runes' counters, and
        // all that the player reads or taps inside the panel that opens the shop.
        const auto holds = [](const Rect& outer, const Node& part) {
            // Uniting the two leaves the outer rectangle unchanged only if the part does not reach
            // beyond it.
            return outer.united(part.worldBounds()) == outer;
        };
        const Node& diamonds = scene().uiLayer.child("DiamondCounter/Panel_5");
        EXPECT_EQ(diamonds.child("Image_2").worldBounds().size, (Size{60, 60}));
        EXPECT_EQ(diamonds.child<Text>("Text_1").getString(), std::to_string(tenDigits));
        EXPECT_GE(diamonds.child<Text>("Text_1").getFittedFontSize(), Label::legibleFontSize);
        const Rect window{{}, stageSize()};
        for (const char* bar : {"DiamondCounter/Panel_5", "RuneCounters"})
            for (const Node* part : scene().uiLayer.child(bar).getChildren())
                EXPECT_TRUE(holds(window, *part)) << bar << "/" << part->getName();
        for (const Node* part : diamonds.getChildren()) {
            for (const Node* rune : scene().uiLayer.child("RuneCounters").getChildren())
                EXPECT_FALSE(part->worldBounds().intersects(rune->worldBounds())) << part->getName();
            EXPECT_TRUE(part->getName() == "pill" || holds(diamonds.worldBounds(), *part)) << part->getName();
        }

        // Kept by picture, so flights with the same picture would fall together. Five entries
        // therefore mean five different pictures, one for each kind of loot.
        std::map<std::string, Trail> flown;
        for (Trail& trail : followFlights(*this, 4.5))
            flown[trail.picture] = std::move(trail);
        ASSERT_EQ(flown.size(), 5U);
        const auto trailOf = [&](int goodsId) { return flown[std::string(goodsData().at(goodsId).frame())]; };
        for (const auto& [goodsId, counter] : ends)
            EXPECT_TRUE(endsAt(trailOf(goodsId), counter.second));
        // Keys are not counted at the top but fly to their place in the screen's own layout.
        EXPECT_TRUE(endsAt(trailOf(Config::KEY_ID), layout().child("Node_7/goods_2").worldPosition()));
        // Nothing counts it: it rises from the window's origin and comes back there.
        const Trail other = trailOf(largeRune);
        EXPECT_NEAR(other.points.front().getLength(), 0, 1);
        EXPECT_TRUE(endsAt(other, {}));
    }
}

TEST_F(CollectedWinSceneTest, LootOutlastsAKillBeforeTheSceneHasFadedIn) {
    const Loot loot{
        {Config::DIANMOND_ID1, 3}, {Config::KEY_ID, 2}, {Config::YELLOW_ID1, 40}, {Config::BULE_ID1, 5}};
    sceneManager().changeScene(Scene::CollectedWin, {.levelId = level, .getGoods = loot}, SceneManager::fade);
    // Killed right after the change of scene was asked for, with no time run in between. The loot
    // has to be saved when the screen is made and not when the fade or the flights end.
    restartAfterKill();
    EXPECT_EQ(saved(Config::DIAMOND), 23);
    EXPECT_EQ(saved(Config::KEY), 2);
    EXPECT_EQ(saved(Config::YELLOW), 40);
    EXPECT_EQ(saved(Config::BLUE), 5);
}

TEST_F(CollectedWinSceneTest, OnlyAFirstClearShowsTheLevelsKeyWhichIsNotGivenTwice) {
    ASSERT_EQ(tollgateData().at(level).key, 1);
    // Loot and the level's own key add up: a first clear with two keys in the loot gives 3, a
    // repeat gives 2. On a first clear without loot the count starts at 0 and becomes 1 as the key
    // lands.
    const struct {
        bool isFirstClear;
        Loot loot;
        const char* shownAtFirst;
        int granted;
    } cases[] = {{true, {}, "0", 1},
                 {true, {{Config::KEY_ID, 2}}, "3", 3},
                 {false, {{Config::KEY_ID, 2}}, "2", 2},
                 {false, {}, "0", 0}};
    for (const auto& [isFirstClear, loot, shownAtFirst, granted] : cases) {
        SCOPED_TRACE(granted);
        // On a first clear the level's key is in the save before the screen opens. Adding it once
        // more here would end in 2 instead of 1.
        save(Config::KEY, isFirstClear ? 1 : 0);
        speaker().takeEffects();
        // The next level, noted as just unlocked, is what marks the win as a first clear.
        global().OPEN_LOCK_ID = isFirstClear ? level + 1 : 0;
        win(loot);
        run(untilHandedOut);
        EXPECT_EQ(keysShown(), shownAtFirst);
        EXPECT_EQ(next().getTitleText(), granted > 0 ? "Open Chest" : "Continue");
        run(untilLanded);
        EXPECT_EQ(keysShown(), std::to_string(granted));
        EXPECT_EQ(saved(Config::KEY), granted);
        // The comparison is with 1 or 0: three keys still make a single sound, and no keys make
        // none.
        EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_KEY), granted > 0);
    }
}

TEST_F(CollectedWinSceneTest, TheWayOnOpensAfterTheLastStarAndKeepsWhatStillFlies) {
    win({{Config::DIANMOND_ID1, 3}}, 3);
    // Two of the three stars are down at this moment, so the tap below comes too early and must be
    // ignored.
    run(2.4);
    EXPECT_EQ(layout().child("nodeStar").getChildren().size(), 2U);
    EXPECT_TRUE(next().isBright()) << "it waits in its own look";
    tap(next());
    run(0.6);
    EXPECT_TRUE(next().isBright());
    EXPECT_EQ(layout().child("nodeStar").getChildren().size(), 3U);
    EXPECT_EQ(scene().getChildByName("anim"), nullptr) << "the clouds came before the last star";

    // The same tap counts now, although the diamonds are still on their way. Leaving must not lose
    // them.
    tap(next());
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }));
    EXPECT_EQ(saved(Config::DIAMOND), 23);
}

TEST_F(CollectedWinSceneTest, TheWayOnStandsInTheMiddleUnlessTheBuildShares) {
    for (const bool shares : {false, true}) {
        dPayCenter().isOpenUmeng = shares;
        win();
        run(untilHandedOut);
        EXPECT_EQ(layout().child("Node_7/Button_Share").isShowing(), shares);
        // Holds in both directions: the button is within a unit of the middle without sharing, and
        // clearly beside it when the share button needs room.
        EXPECT_EQ(std::abs(next().worldBounds().center().x - stageWidth() / 2) < 1, !shares);
    }
}

TEST_F(CollectedWinSceneTest, KeysFromBeforeLeadToTheChests) {
    // The win brings no key itself. One left over in the save is enough to send the player to the
    // chests instead of the map.
    save(Config::KEY, 1);
    win();
    run(untilHandedOut);
    tap(next());
    EXPECT_TRUE(isOn(Scene::Key));
}

TEST_F(CollectedWinSceneTest, EveryWinTellsTheFriendsButOnlyAMarkedOneUploadsTheAccount) {
    replyWith({});
    userAccountDataCenter().isNewBattle = true;
    // Totals over both wins: the first sends two requests and the second just one more. The mark
    // is set once, before the loop, so the first win has to use it up.
    for (const std::size_t requestsSoFar : {2U, 3U}) {
        win();
        run(untilHandedOut);
        settle();
        EXPECT_EQ(requests.size(), requestsSoFar);
    }
}

} // namespace
} // namespace quillmora
