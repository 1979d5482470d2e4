/*
 * Checks small helpers: time texts, joined callbacks, the seeded random draws, tips, effects and
 * movement. The later tests advance game time with `run` and look at which callbacks have fired or
 * where a node stands.
 */
#include "game/manager/TipsManager.h"
#include "game/util/Display.h"
#include "game/util/Functions.h"
#include "game/util/Join.h"
#include "game/util/Tween.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using UtilitiesTest = GameTest;

TEST(TimeTextTest, WrapsHoursAndNeverGoesBelowZero) {
    EXPECT_EQ(getTimeString(600), "10:00");
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; this form drops the hour.
    EXPECT_EQ(getTimeString(3700), "01:40");
    EXPECT_EQ(getTimeString(-5), "00:00");
    EXPECT_EQ(getTimeStringH(3661), "01:01:01");
    EXPECT_EQ(getTimeStringH(-1), "00:00:00");
}

TEST(JoinTest, GoesOnOnceWhenEveryBranchHasEnded) {
    int times = 0;
    Join join;
    join.branch()();
    const Callback first = join.branch();
    const Callback second = join.branch();
    join.then([&] { ++times; });
    first();
    // Ending the same branch twice counts once, so `second` is still awaited.
    first();
    EXPECT_EQ(times, 0);
    second();
    EXPECT_EQ(times, 1);
    // With no branches there is nothing to wait for, and the callback runs at once.
    Join().then([&] { ++times; });
    EXPECT_EQ(times, 2);
}

TEST_F(UtilitiesTest, ASeedFromTheClockRepeatsTheDrawsOfItsSecondOnly) {
    const auto draws = [] {
        randomseedFromClock();
        std::vector<int> numbers;
        for (int i = 0; i < 8; ++i)
            numbers.push_back(random_range(1, 1000));
        return numbers;
    };
    const std::vector<int> first = draws();
    // Moves the generator on, so equal draws below can only come from seeding again.
    random_range(1, 1000);
    EXPECT_EQ(draws(), first);
    skipTime(1);
    EXPECT_NE(draws(), first);
}

TEST_F(UtilitiesTest, ATipCallsBackAfterItsRiseUnlessItsSceneEnds) {
    // Each callback adds its own power of ten, so the sum tells which ones have run.
    int done = 0;
    TipsManager::ShowText("one", 28, {}, [&] { ++done; });
    TipsManager::ShowSprte(std::make_unique<Node>(), [&] { done += 10; });
    run(1.4);
    EXPECT_EQ(done, 10);
    TipsManager::ShowText("two", 28, {}, [&] { done += 100; });
    run(0.5);
    EXPECT_EQ(done, 11);
    enterBlankScene();
    run(3);
    EXPECT_EQ(done, 11);
}

TEST_F(UtilitiesTest, AnEffectLeavesAfterOnePassUnlessToldToStay) {
    for (const bool remove : {true, false}) {
        int passes = 0;
        const Weak<Armature> effect = scene().addToEffectLayer(display::createEffect(
            "effect_019", "effect_01", {.onDone = [&] { ++passes; }, .remove = remove}));
        // Three and a half passes: an effect that stays reports three, one that leaves reports its
        // first only.
        run(effect->movementLength("effect_01") * 3.5);
        EXPECT_EQ(passes, remove ? 1 : 3);
        EXPECT_EQ(!effect, remove);
    }
}

TEST_F(UtilitiesTest, ARunRoundARectangleStartsAtItsCornerAndKeepsItsSpeed) {
    Node& runner = scene().gLayer.add<Node>();
    tween::RepeatMoveForCircle(runner, 20, {{0, 0}, {400, 200}}, 3);
    // The seconds add up. The run covers 200 points a second from (400, 200), so it reaches (400,
    // 0) after 1 second and is there again after 7, one lap of 1200 points later.
    for (const auto& [seconds, corner] :
         {std::pair<double, Vector2D>{1, {400, 0}}, {2, {0, 0}}, {1, {0, 200}}, {3, {400, 0}}}) {
        run(seconds);
        EXPECT_NEAR(runner.getPosition().distSQ(corner), 0, 1e-6);
    }
}

} // namespace
} // namespace quillmora
