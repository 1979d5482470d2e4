/*
 * Drives buttons, lists, pages, tables and edit boxes with simulated touches and typing. Handlers
 * add one letter or number per event to `heard`, and takeHeard() returns and clears it, so each
 * expectation covers just what happened since the last one. Most scrolling tests follow a drag
 * with run(), because controls glide or spring back before they rest.
 */
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"
#include "platform/ui/TableView.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

class WidgetTest : public EngineTest {
protected:
    /// Notes each press in `heard`: b(egan), e(nded) or c(ancelled).
    Button& addButton(Node& parent, Size size = {100, 100}) {
        Button& button = parent.add<Button>();
        // An anchor of zero puts the button's lower left corner on its position, so a plain button
        // covers 0 to 100 both ways.
        button.setAnchorPoint({}).setContentSize(size);
        button.setPressHandler([this](TouchPhase phase) {
            // Phases index the text: began 0, moved 1, ended 2, cancelled 3. Moves are dropped, as
            // their number depends on the drag.
            if (phase != TouchPhase::moved)
                heard += "bmec"[static_cast<int>(phase)];
        });
        return button;
    }

    /// Ten buttons of 100 in a window 300 high, from 300 up.
    ListView& addList() {
        ListView& list = scene.add<ListView>(Size{200, 300});
        list.setPosition({0, 300});
        for (int i = 0; i < 10; ++i)
            addButton(list, {200, 100}).setTag(i);
        step();
        return list;
    }

    std::string takeHeard() { return std::exchange(heard, {}); }

    Node& scene = runScene();
    std::string heard;
};

TEST_F(WidgetTest, PressEndsOnlyOnTheTopmostEnabledControl) {
    addButton(scene);
    // Covers the first button completely. A single "be" proves that the lower one heard nothing.
    Button& top = addButton(scene);
    tap({50, 50});
    EXPECT_EQ(takeHeard(), "be");
    drag({50, 50}, {150, 50});
    EXPECT_EQ(takeHeard(), "bc");
    // A press that starts outside does not begin when the finger slides in.
    drag({150, 50}, {50, 50});
    EXPECT_EQ(takeHeard(), "");

    touch(TouchPhase::began, {95, 95});
    // Scaled from the corner, the button now ends at 80, so (95, 95) is outside it. The release
    // must count all the same.
    top.setScale(0.8);
    touch(TouchPhase::ended, {95, 95});
    EXPECT_EQ(takeHeard(), "be") << "shrunk away under the finger";

    touch(TouchPhase::began, {50, 50});
    // Disabling cancels a press under way, so the release adds nothing more.
    top.setButtonEnabled(false);
    touch(TouchPhase::ended, {50, 50});
    EXPECT_EQ(takeHeard(), "bc");
}

TEST_F(WidgetTest, HandlerMayRemoveOrRewireItsControl) {
    Button& button = addButton(scene);
    // The handler replaces itself and then reads its own capture, so it must stay alive until it
    // returns. Forty characters are too many for the usual in-place string storage, so a freed
    // closure would show more readily.
    button.setPressHandler([this, &button, word = std::string(40, 'x')](TouchPhase) {
        button.setPressHandler({}).setTouchEnabled(false).removeFromParent();
        heard = word;
    });
    tap({50, 50});
    EXPECT_EQ(heard.size(), 40);
}

TEST_F(WidgetTest, DragCancelsAPressInAListAndClippedItemsTakeNoTouch) {
    ListView& list = addList();
    EXPECT_EQ(list.getChildByTag(0)->worldBounds(), (Rect{{0, 500}, {200, 100}}));
    // A move of a few units is still a press, not a scroll.
    drag({50, 550}, {52, 555});
    EXPECT_EQ(takeHeard(), "be");
    // The fourth button covers 200 to 300, below the window's edge at 300, so it is clipped and
    // takes no touch.
    tap({50, 250});
    EXPECT_EQ(takeHeard(), "");

    drag({50, 410}, {50, 490});
    EXPECT_EQ(takeHeard(), "bc");
    const double released = list.getOffset();
    step(3);
    // The list still glides from the drag. This touch stops it and is cancelled for the button
    // beneath.
    tap({50, 450});
    EXPECT_EQ(takeHeard(), "bc") << "a touch only catches a gliding list";
    EXPECT_GT(list.getOffset(), released);
    EXPECT_FALSE(list.isScrolling());
}

TEST_F(WidgetTest, ListSpringsBackToItsEnds) {
    ListView& list = addList();
    // Pulls 590 past the start. The list resists, so the offset goes less than 150 beyond, and
    // returns to 0.
    drag({50, 590}, {50, 0});
    EXPECT_LT(list.getOffset(), -30);
    EXPECT_GT(list.getOffset(), -150);
    run(1.5);
    EXPECT_EQ(list.getOffset(), 0);

    drag({50, 310}, {50, 900}, 5);
    run(3);
    EXPECT_EQ(list.getChildByTag(9)->worldBounds().bottom(), 300);
    // Two buttons of 100 remain in a window of 300. With nothing left to scroll, the list has to
    // come back to 0.
    for (int i = 2; i < 10; ++i)
        list.getChildByTag(i)->removeFromParent();
    run(1.5);
    EXPECT_EQ(list.getOffset(), 0);
}

TEST_F(WidgetTest, ScrollViewReachesItsLowestChild) {
    ScrollView& view = scene.add<ScrollView>(Size{200, 300});
    // The child lies 120 below the view's origin. The drag of 280 goes beyond that, and the view
    // settles with the child at 0.
    const Node& low = view.add<Node>(Size{50, 50}).setPosition({20, -120});
    drag({50, 10}, {50, 290});
    run(3);
    EXPECT_NEAR(low.getPosition().y, 0, 1e-6);
    EXPECT_FALSE(view.isScrolling());
}

TEST_F(WidgetTest, PageTurnsPastTheThresholdAndReportsWhenItStands) {
    PageView& pages = scene.add<PageView>(Size{600, 400}).setTurnThreshold(100);
    for (int i = 0; i < 3; ++i)
        pages.addPage().setTag(i);
    pages.setTurnHandler([&] { heard += std::to_string(pages.getCurPageIndex()); });
    // With a threshold of 100, -90 stays on page 0, two swipes of -110 reach 1 and 2, -200 finds
    // no further page, and 110 goes back to 1. Each swipe reports once, even when the page is
    // unchanged.
    for (const int swipe : {-90, -110, -110, -200, 110}) {
        drag({300, 200}, {300 + swipe, 200});
        run(1);
    }
    EXPECT_EQ(takeHeard(), "01221");

    pages.scrollToPage(2);
    // The index changes at once, whereas the handler waits until the page stands still.
    EXPECT_EQ(pages.getCurPageIndex(), 2);
    run(1);
    EXPECT_EQ(takeHeard(), "2");
    EXPECT_EQ(pages.getChildByTag(2)->worldBounds(), pages.worldBounds());
}

TEST_F(WidgetTest, TableMakesOnlyTheCellsInSight) {
    TableView& table = scene.add<TableView>(Size{200, 250}).setFilledFromEnd(true);
    // A height of 250 shows cells 0, 1 and 2. The callback runs once for each cell made and writes
    // its index.
    table.setCells(1000, {200, 100}, [this](Node&, int index) { heard += fmt::format("{} ", index); });
    EXPECT_EQ(takeHeard(), "0 1 2 ");
    EXPECT_EQ(table.getChildByTag(0)->worldBounds().bottom(), 0);
    // Moving 120 from the end shows the stretch from 120 to 370, so cell 0 goes, cell 3 is made,
    // and 1 and 2 are kept without a new call.
    table.jumpTo(table.getMaxOffset() - 120);
    EXPECT_EQ(takeHeard(), "3 ");
    EXPECT_EQ(table.getChildren().size(), 3);
}

TEST_F(WidgetTest, EditBoxCountsAndErasesWholeCharacters) {
    EditBox& box = scene.add<EditBox>().setMaxLength(4);
    // Indexed by the event: the edit begins, changes, ends or is closed by return.
    box.setEditHandler([this](EditEvent event) { heard += "bcer"[static_cast<int>(event)]; });
    box.setContentSize({300, 60}).setPosition({300, 300});
    tap(box);
    // Five characters of one to four bytes each. The limit of 4 counts characters, so the last is
    // dropped and the whole text reports one change.
    type("aé勇😀者");
    EXPECT_EQ(box.getText(), "aé勇😀");
    // The full box refuses x, each backspace erases a whole character, the tab adds nothing, and
    // the line break ends the edit. That makes "c", "c", "e" and "r".
    type("x\b\b\t\n");
    EXPECT_EQ(box.getText(), "aé");
    EXPECT_EQ(takeHeard(), "bcccer");

    box.openKeyboard();
    tap({10, 10});
    EXPECT_EQ(takeHeard(), "be");
    tap(box);
    // Removing the box during an edit must clear the focus, or the pointer would outlive it.
    box.removeFromParent();
    EXPECT_EQ(focusedEditBox(), nullptr);
}

} // namespace
} // namespace quillmora
