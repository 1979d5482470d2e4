/*
 * Writes small step scripts as Lua files, plays them in the city scene and checks where the
 * tutorial stands, whether its mask has a hole and which touches get through. A position such as
 * "city_0:2" names the script and the step it waits at, counted from 1, and an empty one means
 * that no script runs. A script's end is saved under Config::Events, so play() clears that entry
 * before it enters the city. Time passes only as the tests run it, so each expectation belongs to
 * a certain second.
 */
#include "game/event/EventHandle.h"

#include "game/manager/Global.h"
#include "platform/storage/DataModule.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

class EventHandleTest : public GameTest {
protected:
    // The file lands in the writable path, under the name by which the tutorial looks up a script.
    // The steps are wrapped in one table, so callers pass them bare and separated by commas.
    void write(int number, const std::string& steps) {
        writeFile(fmt::format("{}src/game/event/city_{}.lua", writablePath(), number),
                  "return {" + steps + "}");
    }
    /// On the world map.
    void play(const std::string& steps) {
        write(0, steps);
        save(Config::Events, {});
        enter(Scene::City);
    }
    /// Of the sign-in button.
    static std::string highlight(int mode) {
        // Doubled braces come out of fmt as single ones, and the mode fills the last field. The
        // result ends in a comma, so that highlight(0) + "{8}" is already a valid list of steps.
        return fmt::format(R"({{11, "node_menu1_base+Button_1", 120, 130, 5, 0, 0, {}}},)", mode);
    }

    static EventHandle& tutorial() { return *EventHandle::of(scene()); }
    static bool showsHint() { return tutorial().child("SpeakElves").isShowing(); }
    static Node& signButton() { return scene().uiLayer.child("menus/node_menu1_base.csb/Button_1"); }
    static Node& starButton() { return scene().uiLayer.child("menus/node_menu1_base.csb/Button_4"); }
    void tapAndWait(const Node& node) {
        tap(node);
        run(0.7);
    }
};

// A branch gives the number of a step, and the script goes on with the one after it: {0, 2} leads
// to step 3, and {3, 1003, 1, 2} does too, as POINT is 1003. With 1002 in its place the first
// number counts, which leads to step 2. A target that cannot be found is passed over in the same
// way, without a hole.
TEST_F(EventHandleTest, BranchesGoOnAfterTheStepThatTheyName) {
    save(Config::POINT, 1003);
    const std::pair<const char*, const char*> cases[] = {
        {"{0, 2}", "city_0:3"},
        {"{0, -1}", ""},
        {"{3, 1002, 1, 2}", "city_0:2"},
        {"{3, 1003, 1, 2}", "city_0:3"},
        {"{3, 1003, 1, -2}", "city_0:1"},
        {"{12, 1, 2}", "city_0:2"},
        {"{13, 1, 2}", "city_0:3"},
        {"{15, 1, 2}", "city_0:2"},
        {"{16, 1, 2}", "city_0:2"},
        {"{17, 1, 2}", "city_0:1"},
        {R"({7, "Button_1", 9, 9, 0, 0, 0, 0})", "city_0:2"},
        {R"({11, "node_menu1_base+none", 9, 9, 0, 0, 0, 0})", "city_0:2"},
    };
    for (const auto& [first, position] : cases) {
        play(fmt::format("{}, {{8}}, {{8}}", first));
        EXPECT_EQ(tutorial().position(), position) << first;
        EXPECT_FALSE(tutorial().hole()) << first;
        EXPECT_TRUE(saved(Config::Events).empty()) << first;
    }
}

// Three scripts in a row: 0 and 1 end by naming their own number in {2, n}, and 2 stays at its
// first step. The hint of script 1 outlives it, still there after 4.8 seconds and gone after 5.2.
// The restart proves that both ends were saved.
TEST_F(EventHandleTest, AFinishedScriptIsSavedAndItsLastHintStaysForItsTime) {
    write(1, R"({5, "Bye", 5, 8, 0, 0, 400, 0}, {2, 1})");
    write(2, "{8}");
    play("{2, 0}");
    EXPECT_TRUE(tutorial().runEvent());
    run(4.8);
    EXPECT_TRUE(showsHint());
    run(0.4);
    EXPECT_FALSE(showsHint());

    restart();
    EXPECT_EQ(tutorial().position(), "city_2:1");
}

TEST_F(EventHandleTest, OnlyTouchesInTheHoleReachTheGame) {
    struct Case {
        int mode;
        const char* afterTapOutside;
        const char* afterTapInside;
    };
    // Mode 0 waits for a tap in the hole, -1 is content with a tap anywhere, and 9 waits out its
    // seconds whatever is tapped: at 2.7 it still stands at step 1, and at 9.7 the hole is gone.
    // In no mode does a tap outside reach the star button.
    for (const auto& [mode, afterTapOutside, afterTapInside] :
         {Case{0, "city_0:1", "city_0:2"}, {-1, "city_0:2", "city_0:2"}, {9, "city_0:1", "city_0:1"}}) {
        SCOPED_TRACE(mode);
        play(highlight(mode) + "{8}");
        run(2);
        tapAndWait(starButton());
        EXPECT_EQ(tutorial().position(), afterTapOutside);
        EXPECT_FALSE(isOpen(Dialog::star));

        play(highlight(mode) + "{8}");
        run(2);
        tapAndWait(signButton());
        EXPECT_EQ(tutorial().position(), afterTapInside);
        EXPECT_TRUE(isOpen(Dialog::sign));

        dialog().close();
        run(7);
        EXPECT_FALSE(tutorial().hole());
    }
}

TEST_F(EventHandleTest, AnExtraHoleIsOnlyToLookThroughAndGoesWithTheMask) {
    const auto isLit = [this] {
        const Vector2D middle = starButton().worldPosition();
        return render().at(static_cast<int>(middle.x), static_cast<int>(stageHeight() - middle.y)).r > 100;
    };
    play(R"({14, "node_menu1_base+Button_4", 120, 130},)" + highlight(-2) + highlight(3) + highlight(0));
    run(2);
    tapAndWait(starButton());
    EXPECT_TRUE(isLit());
    EXPECT_FALSE(isOpen(Dialog::star));
    run(2);
    EXPECT_FALSE(isLit());
}

// The low power makes the dialog open on entry, while the tutorial already wants the button
// beneath it. Its close button lies outside the hole, so it cannot be used until the step is over.
TEST_F(EventHandleTest, AMaskLiesOverADialogThatOpensByItself) {
    save(Config::POWER, 1);
    play(R"({5, "Here", 0, 8, 0, 0, 400, 0}, {11, "node_rigth_base+Button_1", 120, 130, 5, 0, 0, 0}, {8})");
    run(2);
    ASSERT_TRUE(isOpen(Dialog::power));
    EXPECT_TRUE(tutorial().hole() && showsHint());
    Node& heroes = scene().uiLayer.child("menus/node_rigth_base.csb/Button_1");

    tapAndWait(dialog().child("closeButton"));
    EXPECT_TRUE(isOpen(Dialog::power));
    // The tap ends the step, and the dialog's dimmer keeps it from the button beneath.
    tapAndWait(heroes);
    EXPECT_EQ(tutorial().position(), "city_0:3");
    EXPECT_FALSE(tutorial().hole());
    tapAndWait(dialog().child("closeButton"));
    EXPECT_FALSE(isOpen(Dialog::power));
    EXPECT_TRUE(isOn(Scene::City));
}

TEST_F(EventHandleTest, AHoleIsTakenWhereItsTargetStandsAtThatMoment) {
    // The first step holds the script back, which leaves time to enlarge the button before the
    // hole is taken. Its own actions are stopped, as they could change the scale again.
    play("{1, 1}," + highlight(0) + "{8}");
    signButton().stopAllActions();
    signButton().setScale(1.15);
    run(1.2);
    const Rect pulsed = signButton().worldBounds();
    ASSERT_TRUE(tutorial().hole());
    EXPECT_EQ(tutorial().hole()->origin, pulsed.origin);

    signButton().setScale(1);
    run(1);
    EXPECT_EQ(tutorial().hole()->origin, pulsed.origin);
}

TEST_F(EventHandleTest, TheFrameKeepsItsRimOutOfTheHole) {
    const auto changesInHole = [this] {
        const Bitmap framed = render();
        tutorial().setVisible(false);
        const Bitmap bare = render();
        tutorial().setVisible(true);
        // As it is drawn, 6 lower than it takes touches.
        const Rect hole = tutorial().hole().value();
        const int left = static_cast<int>(hole.left());
        // Rows of a picture count from the top while the stage counts from the bottom: on a stage
        // 1000 high, a hole with its top at 700 starts at row 300, and as drawn at 306.
        const int top = static_cast<int>(stageHeight() - hole.top()) + 6;
        int changes = 0;
        for (int y = top; y < top + static_cast<int>(hole.size.height); ++y)
            for (int x = left; x < left + static_cast<int>(hole.size.width); ++x)
                changes += framed.at(x, y) == bare.at(x, y) ? 0 : 1;
        return changes;
    };
    play(R"({11, "node_menu1_base+Button_1", 300, 200, 5, 0, 0, -1}, {8})");
    // Popped in, and then at the pulse's largest.
    run(0.35);
    EXPECT_EQ(changesInHole(), 0);
    run(1);
    EXPECT_EQ(changesInHole(), 0);
}

// The first step puts up a mask without holding the script, so there is something to clear away
// when the fault comes. {0, 1} stands at step 2 and would go on after step 1, which is itself,
// without end.
TEST_F(EventHandleTest, AScriptThatCannotRunIsLoggedAndLeavesNoMask) {
    for (const char* fault : {"{18}", "{-1}", "{0, 1}", "{2, 2}"}) {
        play(highlight(-2) + fault + ", {8}");
        run(1);
        EXPECT_EQ(takeErrors().size(), 1U) << fault;
        EXPECT_EQ(tutorial().position(), "") << fault;
        EXPECT_FALSE(tutorial().hole()) << fault;
    }
    // These are malformed rather than impossible to run, so reading them already throws, before
    // any scene is involved.
    for (const char* fault : {"{5}", "{0, -3}", "{6, 'first'}", "7"})
        EXPECT_THROW(readStepScript(evaluateDataModule(fmt::format("return {{ {} }}", fault), "test")),
                     Error);
}

} // namespace
} // namespace quillmora
