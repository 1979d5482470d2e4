/*
 * Adds items to a list 3000 high in a view of 1136 and drags it about, checking where it comes to
 * stand and how its items are scaled. While a finger holds it, the list may be pulled past its end
 * by at most a third of the view.
 */
#include "game/extern/ScrollViewEx.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

struct ScrollViewExTest : EngineTest {
    ScrollViewExTest() { list.setInnerContainerSize({640, 3000}); }

    ScrollViewEx& list = runScene().add<ScrollViewEx>();
};

TEST_F(ScrollViewExTest, ItemsStackUpwardsAndShrinkWithHeight) {
    const Node& first = list.addChildEx(std::make_unique<Node>(Size{100, 100}));
    const Node& second = list.addChildEx(std::make_unique<Node>(Size{100, 100}));
    EXPECT_NEAR(first.getScales().x, 1.3406579171086752, 1e-9);
    EXPECT_EQ(second.getPosition().y, 260);
    list.setInnerPosition({0, 1136});
    EXPECT_NEAR(first.getScales().y, 0.5, 1e-9);
    list.setEffectEnabled(false);
    EXPECT_EQ(second.getPosition().y, 250);
}

// The finger travels 900, but the list stops at about 348.67 and is back at 0 within a quarter of
// a second.
TEST_F(ScrollViewExTest, ADragPastTheEndIsHeldAndSlidesBack) {
    drag({300, 100}, {300, 1000});
    EXPECT_NEAR(list.getInnerPosition().y, 1136.0 / 3 - 30, 1e-6);
    run(0.25);
    EXPECT_EQ(list.getInnerPosition().y, 0);
}

TEST_F(ScrollViewExTest, ThePointTouchedStaysUnderTheFingerOnceItIsFree) {
    touch(TouchPhase::began, {300, 400});
    const double held = 1136.0 / 3;
    // The finger began at 400, so 1100 and 900 ask for 700 and 500, both beyond the limit of
    // 378.67. At 600 the list stands at 200, the finger's whole way; counted on from the limit it
    // would be 78.67.
    for (const auto& [fingerY, listY] : {std::pair{1100.0, held}, {900.0, held}, {600.0, 200.0}}) {
        touch(TouchPhase::moved, {300, fingerY});
        EXPECT_NEAR(list.getInnerPosition().y, listY, 1e-6) << fingerY;
    }
}

TEST_F(ScrollViewExTest, AListShorterThanAThirdOfTheViewIsHeldAtItsLowerBound) {
    list.setInnerContainerSize({640, 200});
    touch(TouchPhase::began, {300, 100});
    for (const double fingerY : {150.0, 180.0, 900.0}) {
        touch(TouchPhase::moved, {300, fingerY});
        // The lower bound is 757.33 less the list's height, here 557.33, and so above the upper
        // one of 378.67. Where the two cross like this, the lower one wins.
        EXPECT_NEAR(list.getInnerPosition().y, 1136.0 * 2 / 3 - 200, 1e-6) << fingerY;
    }
}

} // namespace
} // namespace quillmora
