/*
 * Checks the automatic players and the arena that runs them. One test looks at which line the
 * careful player picks on a fixed board, and one at whether a seed repeats a battle exactly. The
 * others spoil a running battle on purpose through the player's interruption hook and expect the
 * arena to give no result and to name the fault.
 */
#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/board/BoardMask.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "platform/core/Log.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/battle/RandomPlayer.h"
#include "playtest/levels/CrowdedBout.h"
#include "support/BattleTest.h"

namespace quillmora {
namespace {

using CarefulPlayerTest = BattleTest;

TEST_F(CarefulPlayerTest, PrefersTheLineThatServesTheGoalToALongerOne) {
    // Each call starts the battle afresh, so a target or field set beforehand takes effect. The
    // type of the line's first piece stands for the whole line.
    const auto colourChosen = [this] {
        start({"R R R R R m", "# # # # #", "G G G G #", "# # # # #", "B B B c #"});
        const MapCell first = CarefulPlayer::chooseLine().front();
        return board->data.getDataByGridXY(first.x, first.y)->widget->eliminate.type;
    };
    constexpr int red = 2, green = 3, blue = 4, crate = 12;

    // With no target the longest line wins: five reds against four greens and three blues.
    EXPECT_EQ(colourChosen(), red);
    level.target = {{green, 20}};
    EXPECT_EQ(colourChosen(), green);
    level.target = {{crate, 1}};
    // The blues are the shortest line, but the only one that lies beside the crate.
    EXPECT_EQ(colourChosen(), blue);
    level.target = {};
    // The immunity names type 2, which is red, so the four greens become the best choice.
    field({"hp = 1000, immunity = 2"});
    EXPECT_EQ(colourChosen(), green);
}

TEST(ArenaTest, ASeedRepeatsItsBattleWhateverWasPlayedBefore) {
    Arena arena;
    const auto play = [&](int seed) {
        RandomPlayer player(arena, seed);
        Bout bout = crowdedBout(seed);
        bout.battle = {1009};
        const BattleResult result = arena.play(bout, player).value();
        // The next random number is part of the result, so two battles that end alike but have
        // drawn a different count of numbers still differ.
        return std::tuple(result.end, result.movesUsed, result.score, randomGenerator().real());
    };
    const auto first = play(1);
    // Playing seed 2 in between would change the repeat of seed 1 if any state leaked from one
    // battle to the next.
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

TEST(ArenaTest, ReportsAHangAnEarlyTurnALostPieceAndALoggedError) {
    using Sabotage = void (*)(ElementLayer&);
    const std::pair<Sabotage, const char*> cases[] = {
        {[](ElementLayer& board) { board.activateMaskLayer(); }, "stood still"},
        {[](ElementLayer& board) {
             board.activateMaskLayer();
             board.views.maskLayer.isLocked = false;
         },
         "still being removed or falling"},
        {[](ElementLayer& board) { board.autoBubble.findPath().front()->widget.reset(); }, "broken"},
        {[](ElementLayer&) { logError("a slip"); }, "a slip"},
    };
    Arena arena;
    for (const auto& [sabotage, fault] : cases) {
        CarefulPlayer player(arena);
        // The capture with an initialiser drops the const of the bound name, so that the exchange
        // below can empty it. The hook runs many times, but the sabotage just once, when the
        // battle is ready.
        player.interruption = [sabotage = sabotage]() mutable {
            if (const auto& battle = dynamic_cast<BattleScene&>(Arena::scene()); sabotage && battle.isReady())
                std::exchange(sabotage, nullptr)(battle.parts().elementLayer);
            return false;
        };
        EXPECT_FALSE(arena.play({.battle = {1009}}, player));
        EXPECT_NE(arena.fault().find(fault), std::string::npos) << arena.fault();
    }
}

TEST(ArenaTest, ReportsACancelledLineThatLeavesAGaugeOtherThanItWas) {
    Arena arena;
    RandomPlayer player(arena, 2);
    bool isSabotaged = false;
    player.interruption = [&isSabotaged] {
        const auto& battle = dynamic_cast<BattleScene&>(Arena::scene());
        if (!isSabotaged && battle.isReady()) {
            isSabotaged = true;
            const Battlefield& field = battle.parts();
            // A refused line of three or more takes one piece more off a gauge than it had put on.
            field.elementLayer.addEventListener(BattleEvent::OnTouchEndDelete, [&field](bool isRefused) {
                // The fullest gauge is the one most likely to have something to take off. The
                // check below skips the step when even that one is empty.
                const auto fullest = std::ranges::max_element(field.pets, {}, [&field](const auto& hero) {
                    return field.petSkillInfo.getCharge(hero.first);
                });
                if (isRefused && field.petSkillInfo.getCharge(fullest->first) > 0)
                    field.petSkillInfo.setKillTypePercentage(SkillInfoLayer::Step::cancel, fullest->first, 1);
            });
        }
        return false;
    };
    Bout bout = crowdedBout(1);
    bout.battle = {1009};
    EXPECT_FALSE(arena.play(bout, player));
    EXPECT_NE(arena.fault().find("a cancelled line has moved gauge"), std::string::npos) << arena.fault();
}

} // namespace
} // namespace quillmora
