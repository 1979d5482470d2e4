/*
 * Checks the timing of node actions and the shape of the easing curves. Actions are started on a
 * node in the running scene and advanced in fixed steps, so results can be compared at exact
 * moments.
 */
#include "platform/action/Actions.h"
#include "platform/action/Easing.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

struct ActionsTest : EngineTest {
    Node& node = runScene().add<Node>();
};

TEST_F(ActionsTest, ASequenceCarriesLeftoverTimeAndAGroupLastsAsLongAsItsLongestPart) {
    bool done = false;
    // The delay of 0.025 s ends between two steps, and the rest of that step must go to the move.
    // At 0.5 s it has run for 0.475 s of 0.975, which puts x at 39 * 0.475 / 0.975 = 19.
    node.runAction(
        sequence(delay(0.025), spawn(moveTo(0.975, {39, 0}), scaleTo(0.1, 2)), call([&] { done = true; })));
    run(0.5);
    EXPECT_NEAR(node.getPosition().x, 19, 1e-6);
    EXPECT_EQ(node.getScale(), 2);
    step(29);
    EXPECT_FALSE(done);
    step();
    EXPECT_TRUE(done);
    EXPECT_EQ(node.getPosition(), Vector2D(39, 0));
    EXPECT_FALSE(node.hasRunningActions());
}

TEST_F(ActionsTest, ARepeatingActionKeepsItsPaceUntilStopped) {
    int calls = 0;
    // The interval is not a whole number of steps. Restarting the count at each call would make it
    // drift, and 3 s would hold fewer than 3 / 0.03 = 100 calls.
    const ActionHandle ticking = node.schedule([&] { ++calls; }, 0.03);
    run(3);
    EXPECT_EQ(calls, 100);
    ticking.stop();
    run(1);
    EXPECT_EQ(calls, 100);
}

TEST_F(ActionsTest, StoppingCutsASequenceShortButRemovingItselfDoesNot) {
    std::string calls;
    node.runAction(sequence(call([&] { node.stopAllActions(); }), call([&] { calls += "stopped"; })));
    step();
    // The call right after removeSelf still runs in the same step, but the delay needs later
    // steps, which a removed node no longer gets.
    node.runAction(sequence(removeSelf(), call([&] { calls += "removed"; }), delay(0.1),
                            call([&] { calls += "late"; })));
    run(1);
    EXPECT_EQ(calls, "removed");
}

TEST_F(ActionsTest, OverlappingMovesAddUpAndAnEasedGroupOvershoots) {
    node.runAction(moveBy(1, {10, 0}));
    // Both moves add to the position, so together they end at (10, 100). The easing carries y past
    // 100 before it settles.
    node.runAction(easeBackOut(spawn(moveBy(1, {0, 100}), scaleTo(1, 2))));
    run(0.6);
    EXPECT_GT(node.getPosition().y, 105);
    run(0.4);
    EXPECT_NEAR(node.getPosition().distSQ({10, 100}), 0, 1e-9);
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const auto curve : {sineInOut, backIn, backOut, bounceOut, elasticOut}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        // A thousandth of the time may change the value by at most 0.02, so a break between two
        // pieces of a curve would show.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(curve(i / 1000.0), curve((i + 1) / 1000.0), 0.02);
    }
}

} // namespace
} // namespace quillmora
