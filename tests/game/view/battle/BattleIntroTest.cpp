#include "game/view/battle/panel/BattleIntro.h"

#include "platform/core/Engine.h"
#include "support/BattleTest.h"

namespace quillmora {
namespace {

class BattleIntroTest : public BattleTest {
protected:
    struct Frame {
        double x;
        int opacity;
    };

    /// The scroll's place and opacity in each frame from the battle's entry until the intro is gone.
    std::vector<Frame> watchScroll() {
        enterBattle({"R R R"});
        std::vector<Frame> frames;
        while (const Node* scroll = scrollNow()) {
            frames.push_back({scroll->getPosition().x, scroll->getOpacity()});
            step();
        }
        return frames;
    }

private:
    static const Node* scrollNow() {
        for (const Node* node : scene().uiLayer.getChildren())
            if (dynamic_cast<const BattleIntro*>(node))
                return node->getChildren().front();
        return nullptr;
    }
};

TEST_F(BattleIntroTest, TheScrollEasesInAndLeavesInAPlainMoveWhileItFadesOutForLonger) {
    const std::vector<Frame> frames = watchScroll();
    ASSERT_GT(frames.size(), 60U);
    const double center = stageSize().center().x;
    const double start = frames.front().x;
    const double end = frames.back().x;
    const auto share = [](double from, double to, double at) { return (at - from) / (to - from); };

    // 0.3 s in to 50 right of the centre, eased at rate 2: a quarter of the way at half the time.
    const auto entry = std::ranges::find_if(frames, [](const Frame& frame) { return frame.opacity > 0; });
    ASSERT_NE(entry, frames.end());
    EXPECT_NEAR(share(start, center + 50, entry[8].x), 0.25, 1e-6);
    EXPECT_NEAR(entry[17].x, center + 50, 1e-6);

    // Out in 0.4 s at an even pace, while the fade takes 0.5 s.
    const auto settled = std::ranges::find_if(
        entry, frames.end(), [&](const Frame& frame) { return std::abs(frame.x - center) < 1e-6; });
    const auto exit = std::ranges::find_if(settled, frames.end(),
                                           [&](const Frame& frame) { return frame.x > center + 1e-6; });
    ASSERT_NE(exit, frames.end());
    for (const int frame : {0, 5, 11, 17})
        EXPECT_NEAR(share(center, end, exit[frame].x), (frame + 1) / 24.0, 1e-6) << frame;
    EXPECT_DOUBLE_EQ(exit[23].x, end);
    EXPECT_NEAR(exit[23].opacity, 255 * 0.2, 1);
    // The fade's thirtieth frame, 0.5 s in, ends the intro.
    EXPECT_EQ(frames.end() - exit, 29);
}

} // namespace
} // namespace quillmora
