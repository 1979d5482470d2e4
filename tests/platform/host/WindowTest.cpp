/*
 * Checks how frame times become game steps, how a screen's shape becomes a stage size and how the
 * window variable is read.
 */
#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/host/Desktop.h"
#include "platform/host/FramePacer.h"

#include <gtest/gtest.h>

namespace quillmora {
namespace {

TEST(FramePacerTest, ASecondIsSixtyStepsOnAnyDisplay) {
    for (const int rate : {30, 50, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        // At 30 frames a second each frame owes two steps; at 144 many owe none.
        for (int frame = 0; frame < rate; ++frame)
            steps += pacer.stepsFor(1.0 / rate);
        EXPECT_EQ(steps, 60) << rate;
    }
}

TEST(FramePacerTest, SmoothsJitterForgetsStallsAndFollowsTheSpeed) {
    FramePacer pacer;
    // Unsmoothed, the extra hundredth would add up to two more steps in 200 frames.
    for (int frame = 0; frame < 200; ++frame)
        ASSERT_EQ(pacer.stepsFor(stepSeconds * 1.01), 1);
    EXPECT_EQ(pacer.stepsFor(30), FramePacer::longestCatchUp);
    pacer.setSpeed(8);
    // Exactly eight, so the stall before it left no debt.
    EXPECT_EQ(pacer.stepsFor(stepSeconds), 8);
}

TEST(DesktopTest, StageRunsFromAPhoneToATablet) {
    // At a height of 1136 the widths would be 511, 757 and 2019; the first and last are held to
    // 640 and 852.
    EXPECT_EQ(stageFor({1080, 2400}), (Size{640, 1136}));
    EXPECT_EQ(stageFor({640, 960}), (Size{757, 1136}));
    EXPECT_EQ(stageFor({1920, 1080}), (Size{852, 1136}));
}

TEST(DesktopTest, TheWindowVariableIsTwoWholeNumbersAboveZero) {
    for (const char* wrong : {"640", "640x", "640x0", "-640x1136", "640x1136x2", "640.5x1136", "wide"}) {
        setenv("QUILLMORA_WINDOW", wrong, 1);
        EXPECT_THROW(screenShape(), Error) << wrong;
    }
    setenv("QUILLMORA_WINDOW", "640x1136", 1);
    EXPECT_EQ(screenShape(), (Size{640, 1136}));
    // Also keeps the value from reaching later tests.
    unsetenv("QUILLMORA_WINDOW");
    EXPECT_EQ(screenShape(), (Size{852, 1136}));
}

} // namespace
} // namespace quillmora
