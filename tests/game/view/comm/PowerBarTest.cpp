/*
 * Pins down how the power bar turns time away into power, and how its countdown, label and colour
 * follow. showBar() saves a power and a past moment first and then builds the bar, which credits
 * the time that has gone by. The tests read the result both from the save and from the panel.
 */
#include "game/view/comm/PowerBar.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

struct PowerBarTest : GameTest {
    // A negative secondsAgo puts the saved moment into the future.
    Node& showBar(int power, Timestamp secondsAgo) {
        save(Config::POWER, power);
        save(Config::POWERTIME, wallClock() - secondsAgo);
        return enterBlankScene().uiLayer.add<PowerBar>().child("Panel_1");
    }
};

TEST_F(PowerBarTest, TheTimeAwayCountsInWholeStepsUpToTheLimit) {
    struct Case {
        int power;
        Timestamp away;
        int expected;
        bool restartsClock;
    };
    // A step lasts 600 s and gives 2 power. 23 minutes hold two steps, 10 + 4 = 14; 1900 s hold
    // three, 20 + 6 = 26, cut to 25. A power of 30, already above the limit, is kept.
    for (const auto& [power, away, expected, restartsClock] : {Case{20, 598, 20, false},
                                                               {10, 23 * 60, 14, true},
                                                               {20, 1900, 25, true},
                                                               {30, 1900, 30, true},
                                                               {5, -5000, 5, false}}) {
        SCOPED_TRACE(away);
        const Node& panel = showBar(power, away);
        EXPECT_EQ(saved(Config::POWER), expected);
        // Crediting sets the clock to now, so the 3 minutes left over from the 23 are not carried
        // on.
        EXPECT_EQ(saved(Config::POWERTIME) == wallClock(), restartsClock);
        EXPECT_EQ(panel.child<Text>("Text_1").getString(), fmt::format("{}/25", expected));
        EXPECT_EQ(panel.child("Text_2").isVisible(), expected < 25);
    }
}

TEST_F(PowerBarTest, CountsDownAndTurnsFromRedToAmber) {
    const Node& panel = showBar(6, 590);
    EXPECT_EQ(panel.child<Text>("Text_2").getString(), "00:10");
    EXPECT_EQ(panel.child("LoadingBar_1").getColor(), (Rgba{255, 0, 0}));
    // The last 10 s of the step raise 6 to 8, and the other 2 s come off the next ten minutes:
    // 09:58.
    run(12);
    EXPECT_EQ(saved(Config::POWER), 8);
    EXPECT_EQ(panel.child<Text>("Text_2").getString(), "09:58");
    EXPECT_EQ(panel.child("LoadingBar_1").getColor(), (Rgba{255, 187, 0}));
}

TEST_F(PowerBarTest, ARefillFromTheStoreStopsTheCountdown) {
    const Node& panel = showBar(3, 0);
    tap(panel);
    run(popInSeconds);
    press("Button_1");
    EXPECT_EQ(panel.child<Text>("Text_1").getString(), "25/25");
    EXPECT_FALSE(panel.child("Text_2").isVisible());
    EXPECT_EQ(textAt("Button_1"), "Full Power");
}

} // namespace
} // namespace quillmora
