/*
 * Plays through the daily sign-in: what a sign pays, when the next is due, and when the player is
 * told. Rewards are booked at the press, while ticks, tips and counter events follow over the next
 * seconds, so the tests check the saved wealth and the timed announcements separately. The fixture
 * logs those announcements with their times, and time is moved by skipTime rather than by waiting.
 * Kills and restarts between steps show which results were already on disk.
 */
#include "game/const/Event.h"
#include "game/manager/Inventory.h"
#include "game/manager/SignIn.h"
#include "game/util/LabelStyle.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/DataModule.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "support/GameTest.h"
#include <cstdlib>
#include <ctime>

namespace quillmora {
namespace {

constexpr Timestamp hour = 3600;
constexpr Timestamp day = 24 * hour;

/// Sets the process's time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied into a string, because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* current = std::getenv("TZ"))
            earlier = current;
        apply(rule);
    }
    // A variable that was not set before is removed again, not set to an empty text.
    ~TimeZone() { apply(earlier ? earlier->c_str() : nullptr); }
    // A copy would restore the zone a second time, at the wrong moment.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // A null rule means that TZ is to be removed.
    static void apply(const char* rule) {
        if (rule)
            setenv("TZ", rule, 1);
        else
            unsetenv("TZ");
        // The C library takes up the changed variable for local time here.
        tzset();
    }

    std::optional<std::string> earlier;
};

class SignDialogTest : public GameTest {
protected:
    /// Yellow runes, blue runes and diamonds.
    using Wealth = std::array<int, 3>;

    // With all three at zero, wealth() is exactly what the test has been paid.
    SignDialogTest() {
        for (const auto entry : {Config::YELLOW, Config::BLUE, Config::DIAMOND})
            save(entry, 0);
    }

    static Wealth wealth() { return {saved(Config::YELLOW), saved(Config::BLUE), saved(Config::DIAMOND)}; }

    // Gives the numbers of the ticked cards in order, such as "13" when cards 1 and 3 have their
    // ticks.
    static std::string tickedDays() {
        std::string days;
        for (int number = 1; number <= 7; ++number)
            if (dialog().child(fmt::format("Card_{0}/Image_g{0}", number)).isVisible())
                days += std::to_string(number);
        return days;
    }

    /// From now on, notes what the counters hear and, while `watch` runs, what the tips say, each with
    /// the seconds since the last `takeHeard`, to the nearest tenth.
    void hearCounters() {
        // The subscriptions are kept in the fixture so that they last for the rest of the test,
        // and the event is captured by copy because the loop variable ends with its round.
        for (const auto event : {Event::UPDATA_YELLOW, Event::UPDATA_BLUE, Event::UPDATA_DIAMOND})
            listeners.push_back(eventDispatcher().listen(event, [this, event] { note(event.name); }));
        since = scheduler().now();
    }

    // Goes one step at a time, so a tip is logged at the step in which it appears. A text is
    // logged once per test: a later tip with the same words is passed over.
    void watch(double seconds) {
        const double end = scheduler().now() + seconds;
        while (scheduler().now() < end) {
            step();
            for (const std::string& tip : tips())
                if (std::ranges::find(shown, tip) == shown.end())
                    note(shown.emplace_back(tip));
        }
    }

    std::vector<std::string> takeHeard() {
        since = scheduler().now();
        return std::exchange(heard, {});
    }

    /// Whether the sign button is dimmed as a checked day leaves it, and cannot be pressed.
    static bool isChecked() {
        const auto& button = dialog().child<Button>("Button_1");
        EXPECT_TRUE(button.isBright()) << "dimmed, not greyed";
        const bool dimmed = button.getColor() == Rgba{117, 117, 117} && button.getOpacity() == 64;
        // The look and the touch state must agree: a dimmed button that still took presses would
        // fail here.
        EXPECT_EQ(dimmed, !button.isTouchEnabled());
        return dimmed;
    }

    // Leaves at once, without waiting for the tick, so callers also rely on the reward being paid
    // at the press.
    void signAndLeave() {
        open(Dialog::sign);
        press("Button_1");
        press("closeButton");
    }

private:
    void note(std::string_view what) {
        heard.push_back(fmt::format("{:.1f} {}", std::round((scheduler().now() - since) * 10) / 10, what));
    }

    std::vector<Subscription> listeners;
    std::vector<std::string> heard;
    std::vector<std::string> shown;
    double since = 0;
};

TEST_F(SignDialogTest, ADayPaysOnceHoweverOftenItIsTapped) {
    open(Dialog::sign);
    EXPECT_EQ(textAt("Text_day"), "Oh, you do not sign!");
    EXPECT_EQ(textAt("Button_1"), "Register");
    EXPECT_FALSE(isChecked());
    press("Button_1");
    // The second press comes while the first reward is still being announced and must pay nothing.
    press("Button_1");
    run(0.5);
    EXPECT_EQ(textAt("Text_day"), "Checked1Day");
    EXPECT_TRUE(isChecked());
    EXPECT_EQ(tips(), std::vector<std::string>{"Congratulations, you get1000Yellow Rune"});

    // After a kill, both the tick and the 1000 runes must be there. If the sign were not yet on
    // disk, the press below would pay again.
    restartAfterKill();
    enterBlankScene();
    open(Dialog::sign);
    press("Button_1");
    EXPECT_EQ(textAt("Text_day"), "Checked 1 Day");
    EXPECT_EQ(textAt("Button_1"), "Checked");
    EXPECT_TRUE(isChecked());
    EXPECT_EQ(tickedDays(), "1");
    EXPECT_EQ(wealth(), (Wealth{1000, 0, 0}));
}

TEST_F(SignDialogTest, ADayOfGoodsThatNoSignGivesPaysNothingAndTellsNothing) {
    const std::string module = "game.data.SignData";
    // A data module in the writable directory replaces the built-in table once the game restarts.
    // Here days pay five of type 65, except day two, which has type 7.
    ASSERT_TRUE(writeFile(writablePath() + "src/" + dataModuleFile(module), R"(
        local days = {}
        for day = 1, 7 do days[day] = { day = day, type = 65, num = 5 } end
        days[2].type = 7
        return days)"));
    restart();
    enterBlankScene();
    const int brushes = inventory::itemCount(Config::TOOL_BRUSH);
    open(Dialog::sign);
    hearCounters();
    press("Button_1");
    watch(0.5);
    // The one entry is an empty tip: no counter event comes, and the day is still ticked as
    // signed.
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"0.5 "});
    EXPECT_EQ(inventory::itemCount(Config::TOOL_BRUSH), brushes);
    EXPECT_EQ(tickedDays(), "1");

    press("closeButton");
    skipTime(day);
    open(Dialog::sign);
    press("Button_1");
    // Day two pays five keys, which proves that the replaced table was the one in use.
    EXPECT_EQ(saved(Config::KEY), 5);
}

TEST_F(SignDialogTest, EveryLabelOfEitherDialogWearsTheCommonLook) {
    for (const auto& which : {Dialog::sign, Dialog::signs}) {
        SCOPED_TRACE(which.path);
        open(which);
        // Lets the opening animation end, so that two renders differ just by what the test does
        // between them.
        run(1);
        std::vector<Label*> labels;
        // A button's title is the button's own.
        const std::function<void(Node&)> gather = [&labels, &gather](Node& node) {
            if (dynamic_cast<Button*>(&node))
                return;
            if (auto* label = dynamic_cast<Label*>(&node); label && label->isVisible())
                labels.push_back(label);
            for (Node* child : node.getChildren())
                gather(*child);
        };
        gather(dialog());
        // Guards against a walk that finds hardly any labels and so lets the loop below pass
        // without testing much.
        EXPECT_GE(labels.size(), 16);
        for (Label* label : labels) {
            const Bitmap before = render();
            // Applying the look to a label that already wears it changes no pixel. A label without
            // it would be drawn differently.
            Color::setLableShadow(*label);
            EXPECT_EQ(render().pixels, before.pixels) << label->getName();
        }
        press("closeButton");
    }
}

TEST_F(SignDialogTest, ACounterHearsOfARewardWithItsTipOnceItsTickHasPopped) {
    save(Config::Sign, {.day = 3});
    open(Dialog::signs);
    hearCounters();
    // Each tick pops for 0.45 s.
    press("Button_2");
    // The whole week is booked at the press, before a single tip: 1000 + 2000 + 3000 yellow, 100 +
    // 200 blue and 100 + 250 diamonds.
    EXPECT_EQ(wealth(), (Wealth{6000, 300, 350}));
    watch(2.5);
    // The first reward is told when its tick has popped and the others follow 0.3 s apart, so the
    // seventh comes at 0.5 + 6 * 0.3 = 2.3 s. That is why 2.5 s are watched.
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{
                               "0.5 UPDATA_YELLOW",
                               "0.5 Congratulations, you get1000Yellow Rune",
                               "0.8 UPDATA_BLUE",
                               "0.8 Congratulations, you get100Blue Rune",
                               "1.1 UPDATA_DIAMOND",
                               "1.1 Congratulations, you get100Diamond",
                               "1.4 UPDATA_YELLOW",
                               "1.4 Congratulations, you get2000Yellow Rune",
                               "1.7 UPDATA_BLUE",
                               "1.7 Congratulations, you get200Blue Rune",
                               "2.0 UPDATA_YELLOW",
                               "2.0 Congratulations, you get3000Yellow Rune",
                               "2.3 UPDATA_DIAMOND",
                               "2.3 Congratulations, you get250Diamond",
                           }));

    // A dialog closed before the tick has popped still tells the counters, as it leaves.
    press("Button_1");
    watch(0.2);
    press("closeButton");
    // Times count from the previous takeHeard, so the 0.4 s are the 0.2 s watched and the time the
    // closing took. The reward is that of day four, 2000 yellow.
    EXPECT_EQ(takeHeard(), std::vector<std::string>{"0.4 UPDATA_YELLOW"});
    EXPECT_EQ(wealth(), (Wealth{8000, 300, 350}));
}

TEST_F(SignDialogTest, TheSignAfterTheSeventhGivesDayOneWhateverTheGaps) {
    // Seven signs, one of them after a gap of 14 days. The total equals one full week, so a gap
    // neither skips a day nor starts again at day one.
    for (const int gap : {0, 1, 1, 14, 1, 2, 1}) {
        skipTime(gap * day);
        signAndLeave();
    }
    EXPECT_EQ(wealth(), (Wealth{6000, 300, 350}));
    open(Dialog::sign);
    // The full week stays ticked after the seventh sign and is cleared when the dialog is next
    // opened with a sign due.
    EXPECT_EQ(tickedDays(), "1234567");
    press("closeButton");

    skipTime(3 * day);
    open(Dialog::sign);
    EXPECT_EQ(tickedDays(), "");
    press("Button_1");
    EXPECT_EQ(tickedDays(), "1");
    EXPECT_EQ(wealth(), (Wealth{7000, 300, 350}));
}

TEST_F(SignDialogTest, TheNextSignIsDueAtLocalMidnightAcrossARestart) {
    struct Case {
        const char* name;
        Timestamp signedAt;
        Timestamp wait;
    };
    // The rule spells out when summer time starts and ends, so the test does not need the system's
    // zone data. It stays in force for all three cases.
    const TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    for (const auto& [name, signedAt, wait] : {
             Case{"23:59:30", 1'750'111'170, 30},
             Case{"00:00 of the day that summer time begins", 1'743'289'200, 23 * hour},
             Case{"00:00 of the day that it ends", 1'761'429'600, 25 * hour},
         }) {
        SCOPED_TRACE(name);
        restart({.startTime = signedAt});
        enterBlankScene();
        // Clears the sign of the case before, which would otherwise decide whether this one can be
        // made.
        save(Config::Sign, {});
        signAndLeave();
        restartAfterKill();
        // Signing and restarting have used up some time, so the skip is worked out from the
        // present clock. With a wait of 30 s it ends 29 s after signedAt, when no sign may be due;
        // one second later it must be.
        skipTime(signedAt + wait - 1 - wallClock());
        EXPECT_FALSE(signIn::isDue());
        skipTime(1);
        EXPECT_TRUE(signIn::isDue());
    }
}

TEST_F(SignDialogTest, TheOneKeyClaimPaysTheWholeWeekAndLeavesTheRecord) {
    save(Config::Sign, {.day = 3});
    open(Dialog::signs);
    EXPECT_EQ(textAt("Text_day"), "Checked3Day");
    press("Button_2");
    EXPECT_EQ(tickedDays(), "1234567");
    run(4);
    // The seven ticks belong to the claim's animation. Afterwards the card from the record, day 3,
    // is ticked alone again.
    EXPECT_EQ(tickedDays(), "3");
    EXPECT_EQ(wealth(), (Wealth{6000, 300, 350}));

    press("Button_1");
    // The claim did not move the record, so the ordinary sign goes on with day four and its 2000
    // yellow runes.
    EXPECT_EQ(saved(Config::Sign).day, 4);
    EXPECT_EQ(wealth(), (Wealth{8000, 300, 350}));
}

} // namespace
} // namespace quillmora
