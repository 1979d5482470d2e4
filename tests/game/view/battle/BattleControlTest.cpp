/*
 * Plays lines on small boards and checks all that follows from them: damage, gauges, stamina,
 * moves, score, goals and loot. Boards are written as rows of letters; `field` sets the monsters
 * and `recruit` the heroes, both before `start` builds the battle. `trace` draws a line and shows
 * its preview, `release` plays or drops it, and `awaitTurn` lets the turn finish. Many tests
 * therefore look at the preview first and at the real result afterwards.
 */
#include "game/const/Color.h"
#include "game/const/Csbs.h"
#include "game/const/Sound.h"
#include "game/data/Tables.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/comm/Role.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/Files.h"
#include "platform/ui/Layout.h"
#include "sdk/DPayCenter.h"
#include "support/BattleTest.h"

namespace quillmora {
namespace {

constexpr int red = 2;
constexpr int green = 3;
/// A red hero whose row skill needs 16 pieces, and a green one.
constexpr int redHero = 1061;
constexpr int greenHero = 1121;

/// The yellow row under it keeps a line on the board, whatever falls in.
const BoardRows redRows{"R R R R R R R", "R R R R R R R", "R R R R R R R", "Y Y Y"};

class BattleControlTest : public BattleTest {
protected:
    /// The first cells of `redRows`, winding from its top left corner.
    static Places redLine(int length) {
        Places line;
        // Odd rows run backwards so that each cell touches the one before: place 6 is (6, 0),
        // place 7 is (6, 1).
        for (int at = 0; at < length; ++at)
            line.push_back({at / 7 % 2 == 0 ? at % 7 : 6 - at % 7, at / 7});
        return line;
    }
    static int charge(int colour) { return parts().petSkillInfo.getCharge(colour); }
    // Makes the top rows red again after a turn, when the pieces that fell in are of unknown
    // colours.
    void paintRed(int rows) {
        for (const MapCell place : redLine(7 * rows))
            board->dropGoods(cell(place.x, place.y), goodsData().at(red));
    }

    /// Plays the line and checks that its turn ends once, when nothing is left in the air.
    /// It takes `unforeseen` more colour pieces than its preview.
    void expectCleanTurn(const Places& line, int unforeseen) {
        int turnEnds = 0;
        scene().addEventListener(BattleEvent::FALL_COMPLETE, [&] { ++turnEnds; });
        // `unforeseen` works as a balance: each colour piece taken lowers it and the preview's
        // count raises it. With 1 unforeseen piece and a preview of 3, four pieces taken bring it
        // to 0.
        scene().addEventListener(BattleEvent::OnDeleteOne, [&](const ElementData& from) {
            unforeseen -= from.widget->isColour() ? 1 : 0;
        });
        trace(line);
        // The preview has to be read while the line is still held, before its release starts the
        // turn.
        for (const ColourAttack& share : battle().control().getLine().attackArr)
            unforeseen += share.allLen;
        release();
        const double deadline = scheduler().now() + 30;
        // The cell (1, 0) lies in the line. Once it is empty, it must stay so while attacks are in
        // the air or pieces are still being taken.
        const auto isEmptied = [this] { return !cell(1, 0).widget; };
        bool wasEmptied = false;
        while (battle().control().getAttackLen() > 0 || board->eliminateWidget.isBusy()) {
            ASSERT_TRUE(isEmptied() || !wasEmptied) << "the board fell too soon";
            wasEmptied = isEmptied();
            // Ends a turn that never settles with a failure instead of an endless loop.
            ASSERT_LT(scheduler().now(), deadline);
            step();
        }
        awaitTurn();
        // Leaves time for a second end of the turn to show itself, which the count below would
        // catch.
        run(3);
        EXPECT_EQ(turnEnds, 1);
        EXPECT_EQ(flyingPieces(), 0);
        EXPECT_EQ(unforeseen, 0);
        // The listeners refer to locals of this call, so no more turns may be played in this scene
        // after it returns.
        enterBlankScene();
    }
};

TEST_F(BattleControlTest, ALineDealsWhatItsPreviewSays) {
    struct Case {
        int length;
        int damage;
        double ratio;
    };
    field({"hp = 9000"});
    // Without a hero a piece deals 50, and the ratio grows with the length: 6 pieces make 6 * 50 *
    // 1.2 = 360, and 15 make 15 * 50 * 2 = 1500.
    for (const auto [length, damage, ratio] :
         {Case{5, 250, 1}, Case{6, 360, 1.2}, Case{10, 750, 1.5}, Case{15, 1500, 2}}) {
        SCOPED_TRACE(length);
        start(redRows);
        trace(redLine(length));
        const Label& label = monster().hpBar.getHpLable();
        EXPECT_EQ(label.getString(), fmt::format("{}/9000", damage));
        EXPECT_EQ(label.getTextColor(), Color::hpColor(ratio));
        EXPECT_EQ(scene().eLayer.child("ratioSprite").isVisible(), ratio > 1);

        release();
        awaitTurn();
        EXPECT_NEAR(monster().getHp(), 9000 - damage, 1e-6);
        EXPECT_FALSE(scene().eLayer.child("ratioSprite").isVisible());
    }
}

TEST_F(BattleControlTest, ThePreviewShowsTheDamageRoundedDown) {
    // A hero whose six pieces, at the ratio of 1.2, deal a half point or more over a whole one.
    const auto hero = std::ranges::find_if(roleData(), [](const RoleRow& row) {
        const double damage = row.attack * 6 * 1.2;
        return row.type == red && damage - std::floor(damage) >= 0.5;
    });
    ASSERT_NE(hero, roleData().end());
    recruit({hero->id});
    field({"hp = 9000"});
    start(redRows);
    trace(redLine(6));
    EXPECT_EQ(monster().hpBar.getHpLable().getString(),
              fmt::format("{}/9000", static_cast<int>(std::floor(hero->attack * 6 * 1.2))));
}

TEST_F(BattleControlTest, AHeroAttacksOnceWithItsOwnStrengthAndItsSkillsFactor) {
    recruit({redHero});
    field({"hp = 9000"});
    start({"R R h", "Y Y Y"});
    const RoleRow& hero = roleData().at(redHero);
    playLine(redLine(3));
    // The two plain pieces deal the attack once each and the skill piece six times.
    EXPECT_NEAR(monster().getHp(), 9000 - hero.attack * (2 + 6), 1e-6);
    // Three pieces of one colour make one attack, so its sound is played once.
    EXPECT_EQ(speaker().timesPlayed(Sound::lookup(hero.attackSound)), 1);
}

TEST_F(BattleControlTest, TheImmuneColourBouncesOffButStillCharges) {
    recruit({redHero});
    field({"hp = 500, immunity = 2"});
    start(redRows);
    trace(redLine(10));
    // The preview already counts nothing for the immune colour, although ten pieces would
    // otherwise kill.
    EXPECT_EQ(monster().hpBar.getHpLable().getString(), "0/500");
    EXPECT_FALSE(scene().eLayer.child("ratioSprite").isVisible());
    release();
    awaitTurn();
    EXPECT_EQ(monster().getHp(), 500);
    EXPECT_EQ(charge(red), 10);
    EXPECT_GT(speaker().timesPlayed(Sound::SOUND_BATTLE_IMMUNITY), 0);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_BATTLE_UNDERATTACK), 0);
}

TEST_F(BattleControlTest, OnlyTheFirstAcceptedLineCostsStamina) {
    const int power = saved(Config::POWER);
    start(redRows);
    // Two pieces are too few for a line, so neither stamina nor a move is taken.
    playLine(redLine(2));
    EXPECT_EQ(saved(Config::POWER), power);
    EXPECT_EQ(parts().goals.getMoves(), 20);

    // The first accepted line pays the stamina of the level; the one after it takes only a move,
    // which leaves 18 of 20.
    playLine({{0, 3}, {1, 3}, {2, 3}});
    playLine({{4, 0}, {5, 0}, {6, 0}});
    EXPECT_EQ(saved(Config::POWER), power - level.power);
    EXPECT_EQ(parts().goals.getMoves(), 18);
    EXPECT_EQ(dPayCenter().gameNumber, 1);
}

TEST_F(BattleControlTest, TheTurnWaitsForPiecesThatThePreviewDidNotCount) {
    // The number is how many colour pieces the turn takes beyond its preview.
    const std::vector<std::tuple<const char*, int, BoardRows>> cases{
        {"the line uncovers a piece that its blast takes", 1, {"R R h G", "*", "Y Y Y"}},
        {"a neighbour hit uncovers one", 1, {"R R h G G", "      &", "Y Y Y"}},
        {"every piece of the line is covered", 0, {"R R R", "* * *", "Y Y Y"}},
        {"a conversion recolours what a blast takes", 0, {"R x h G G", "G G G", "Y Y Y"}},
        {"a keg blasts on long after the first pieces have landed",
         0,
         {"R R h K G G G", "G G G G G G G", "# # # # # # G", "# # # # # # G", "# # # # # # G",
          "# # # # G G G"}},
    };
    field({"hp = 90000"});
    // The pass without heroes has to come first, since recruited heroes stay for the rest of the
    // test.
    for (const bool hasHeroes : {false, true}) {
        if (hasHeroes)
            recruit({redHero, greenHero});
        for (const auto& [name, unforeseen, rows] : cases) {
            SCOPED_TRACE(name);
            start(rows);
            expectCleanTurn(redLine(3), unforeseen);
        }
    }
}

TEST_F(BattleControlTest, OverkillTakesTheDeadOutAndNeverSkipsALivingMonster) {
    field({"hp = 50", "hp = 50, drop = { { id = 114, count = 2 } }", "hp = 150", "hp = 400, immunity = 3"});
    start(redRows);
    // A copy of the queue taken before the kills lets the survivors be matched by address. The
    // pointers to the dead must not be followed later.
    const std::vector<Monster*> queue = parts().monsters.all();

    playLine(redLine(3));
    EXPECT_EQ(parts().monsters.all(), (std::vector{queue[2], queue[3]}));
    // The line deals 150: 50 for each of the first two monsters, and the 50 left over come off the
    // third.
    EXPECT_EQ(monster().getHp(), 100);
    EXPECT_TRUE(monster().isVisible());
    EXPECT_EQ(parts().goals.getGoals().front().num, 2);
    EXPECT_EQ(parts().goals.getGoods(), (Loot{{114, 2}}));
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_FLY), 1);

    paintRed(1);
    playLine(redLine(3));
    run(0.5);
    EXPECT_EQ(parts().monsters.all(), std::vector{queue[3]});
    // Of the next 150, 100 finish the third monster and 50 reach the fourth, which is immune to
    // green and not to red.
    EXPECT_EQ(monster().getHp(), 350);
    // The next monster has moved up to the front place within the half second.
    EXPECT_EQ(monster().getPosition().y, parts().monsters.endPoint().y);
    EXPECT_EQ(parts().monsters.defType(), green);
}

TEST_F(BattleControlTest, ALineThatMatchesTheHealthExactlyKills) {
    // In binary, seven shares of 1296 do not add up to it.
    recruit({redHero});
    // Six plain pieces and a skill piece worth six make 12 attacks, and seven pieces have the
    // ratio 1.2, written as 6 / 5. Multiplying first matters, as 6 / 5 alone is 1 in whole
    // numbers.
    field({fmt::format("hp = {}", roleData().at(redHero).attack * 12 * 6 / 5)});
    start({"R R R R R R h", "Y Y Y"});
    playLine(redLine(7));
    EXPECT_TRUE(parts().monsters.all().empty());
}

TEST_F(BattleControlTest, RoundingTakesNoPointOffTheHealthShown) {
    recruit({redHero});
    const int damage = roleData().at(redHero).attack * 12 * 6 / 5;
    field({"hp = 2000"});
    start({"R R R R R R h", "Y Y Y"});
    playLine(redLine(7));
    // Compared exactly, without a margin: an attack of 90 makes 1296, which must leave 704 and not
    // a fraction beside it.
    EXPECT_EQ(monster().getHp(), 2000 - damage);
}

TEST_F(BattleControlTest, ATouchOnAPieceWithoutAColourPreviewsNoDamageAndItsReleaseLeavesThePreview) {
    field({"hp = 9000"});
    start({"D", "Y Y Y"});
    // A single piece is too short for a line, so its release plays no turn.
    playLine({{0, 0}});
    run(2);
    EXPECT_TRUE(monster().hpBar.getHpLable().isVisible());
    EXPECT_EQ(monster().hpBar.getHpLable().getString(), "0/9000");
}

TEST_F(BattleControlTest, AGaugeFollowsTheLineAndACancelTakesOffWhatItShows) {
    recruit({redHero, greenHero});
    start(redRows);
    playLine(redLine(14));
    ASSERT_EQ(charge(red), 14);

    // Capped at 16 while the line is drawn, so the cancel takes the gauge below where it began.
    paintRed(1);
    trace(redLine(5));
    // 14 + 5 would be 19, but the gauge stops at the 16 that the skill needs.
    EXPECT_EQ(charge(red), 16);
    // Going back over the line shortens it from five pieces to two, and each step takes one off
    // the gauge.
    for (const int column : {3, 2, 1})
        moveOnto({column, 0});
    EXPECT_EQ(charge(red), 13);
    release();
    // The two pieces still in the line are too few to play, so they are taken off as well: 13 - 2
    // = 11.
    EXPECT_EQ(charge(red), 11);

    trace(redLine(5));
    release(TouchPhase::cancelled);
    // Here 11 + 5 just reaches 16 without being cut, so the cancel brings back the value from
    // before.
    EXPECT_EQ(charge(red), 11);
    EXPECT_FALSE(parts().pets.at(red)->isGlowing());

    // Stepping back off the blast piece gives back what its blast had put on the green gauge.
    start({"R R R h G G", "Y Y Y"});
    trace(redLine(4));
    EXPECT_EQ(charge(green), 2);
    EXPECT_TRUE(parts().pets.at(green)->isGlowing());
    moveOnto({2, 0});
    EXPECT_EQ(charge(green), 0);
    EXPECT_FALSE(parts().pets.at(green)->isGlowing());
    release();
    awaitTurn();
    EXPECT_EQ(charge(green), 0);
    // The new battle began with empty gauges, and only the three red pieces that were played
    // count.
    EXPECT_EQ(charge(red), 3);
}

TEST_F(BattleControlTest, APieceScoresByHowManyOfItsColourHaveYetToLand) {
    const int base = level.score.base;
    start(redRows);
    playLine(redLine(6));
    run(2);
    // The first of six pieces scores at the ratio for six, 1.2; the other five, with five or fewer
    // to go, score at 1 each.
    EXPECT_NEAR(parts().starbar.getScore(), base * (1.2 + 5), 1e-6);

    field({"hp = 9000"});
    start(redRows);
    playLine(redLine(6));
    run(2);
    // With a monster of 9000 health in the field, the same line scores 1.2 for all six pieces.
    EXPECT_NEAR(parts().starbar.getScore(), base * 1.2 * 6, 1e-6);
    EXPECT_EQ(parts().starbar.getStar(), 1);
}

TEST_F(BattleControlTest, GoalsCountColoursObstaclesAndPaidPieces) {
    constexpr int crate = 12;
    level.target = {{red, 5}, {Config::DIANMOND_ID1, 2}, {crate, 1}};
    start({"R R R", "c D c", "Y Y Y"});
    playLine(redLine(3));
    // Two crates lie beside the line, but a goal of one stops at 0. The diamond piece counts
    // towards its goal and also goes into the loot.
    EXPECT_EQ(parts().goals.getGoals(), (Goals{{red, 2}, {Config::DIANMOND_ID1, 1}, {crate, 0}}));
    EXPECT_EQ(parts().goals.getGoods(), (Loot{{Config::DIANMOND_ID1, 1}}));

    run(2);
    // The last character of a name is also the number of its panel, so "Text_1" is looked up in
    // "Panel_1".
    const auto slot = [](const std::string& name) {
        return battle().GetChildByScene(
            std::vector<std::string>{"node_goals_base", std::string("Panel_") + name.back(), name});
    };
    EXPECT_EQ(dynamic_cast<Label&>(*slot("Text_1")).getString(), "2");
    EXPECT_TRUE(slot("Text_1")->isShowing());
    // A goal that is met shows its mark in place of the count.
    EXPECT_FALSE(slot("Text_3")->isShowing());
    EXPECT_TRUE(slot("guo_3")->isShowing());
}

TEST_F(BattleControlTest, PaidPiecesFillTheLootNoFurtherThanACountGoes) {
    // An update that pays a billion diamonds for each diamond piece.
    ASSERT_TRUE(writeFile(
        writablePath() + "src/game/data/WidgetDropData.lua",
        "return { { tollgate = 100001, widgetID = 6, rewards = { { id = 6, count = 1000000000 } } } }"));
    // The file has to be written before this call, and the call made before the battle starts, for
    // the new rewards to apply.
    loadUpdatableTables();
    level.target = {{red, 3}};
    start({"R R R", "D D D", "Y Y Y"});
    trace(redLine(3));
    release();
    ASSERT_TRUE(runUntil([this] { return won.has_value(); }));
    // Three pieces at a billion each would make 3000000000, more than an `int` holds, so the sum
    // stays at the largest one.
    EXPECT_EQ(won->getGoods, (Loot{{Config::DIANMOND_ID1, std::numeric_limits<int>::max()}}));
}

TEST_F(BattleControlTest, GoalCountsThatComeFasterThanTheirPopsAreEachShownInTurn) {
    level.target = {{red, 9}};
    start(redRows);
    const auto slot = [](int index, const std::string& name) {
        return battle().GetChildByScene(std::vector<std::string>{
            "node_goals_base", "Panel_" + std::to_string(index), name + std::to_string(index)});
    };
    // The empty slots keep their plates; the used one stays where the layout has it.
    const std::unique_ptr<Node> layout = loadLayout(Csbs::NODE_GOALS_CSB);
    EXPECT_EQ(slot(1, "Sprite_")->getParent()->getPosition(), layout->child("Panel_1").getPosition());
    for (const int empty : {2, 3}) {
        SCOPED_TRACE(empty);
        EXPECT_TRUE(slot(empty, "Sprite_")->getParent()->isShowing());
        EXPECT_FALSE(slot(empty, "Sprite_")->isShowing() || slot(empty, "Text_")->isShowing());
    }

    const auto& count = dynamic_cast<const Label&>(*slot(1, "Text_"));
    std::vector<std::string> shown{count.getString()};
    trace(redLine(6));
    release();
    // Looks at the label again and again while the turn runs and notes each change, so a count
    // that was skipped or shown out of turn would be seen.
    ASSERT_TRUE(runUntil([&] {
        if (count.getString() != shown.back())
            shown.push_back(count.getString());
        return shown.back() == "3";
    }));
    // Six red pieces bring the goal from 9 to 3, one step at a time.
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3"}));
}

} // namespace
} // namespace quillmora
