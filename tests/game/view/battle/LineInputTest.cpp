/*
 * Drives the board with touches and checks what a line does while it is drawn, and what is left of
 * it after a release, a cancel or an interruption. A trace leaves the finger down, so the preview
 * can be inspected before release() plays or drops the line. takeEvents() hands over the events
 * reported since the last call, which lets each step be checked apart from the one before.
 * Pictures, opacities and the armatures in the layers show whether a preview was fully undone.
 */
#include "game/const/Dialog.h"
#include "game/const/Sound.h"
#include "game/manager/DialogManager.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/element/Line.h"
#include "platform/animation/Armature.h"
#include "support/BoardTest.h"
#include "support/RecordingAudio.h"

namespace quillmora {
namespace {

class LineInputTest : public BoardTest {
protected:
    /// The movements of the armatures that show in a layer.
    static Events movementsIn(const Node& layer) {
        // Hidden armatures are passed over, so an empty result means that nothing shows, even if
        // nodes stay in the layer for later use.
        Events movements;
        for (const Node* node : layer.getChildren())
            if (const auto* armature = dynamic_cast<const Armature*>(node); armature && armature->isVisible())
                movements.push_back(armature->currentMovement());
        return movements;
    }

    /// What a piece's goods are drawn with.
    int opacityOf(int column, int row) const {
        // The piece and its picture can each be dimmed, so the two are multiplied: 128 on one and
        // 255 on the other give 128, while 128 on both would give 64.
        const Widget& piece = view(column, row);
        return piece.getOpacity() * piece.eliminate.picture().getOpacity() / 255;
    }
};

TEST_F(LineInputTest, ShowsALineAsItGrowsAndStepsBack) {
    play({"R R R R", "G c G G"});
    speaker().takeEffects();
    // From the fourth cell the finger jumps to the first, which changes nothing, and then to the
    // third, which takes the fourth off. The lengths heard are therefore 1, 2, 3, 4 and 3.
    trace({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}, {2, 0}});
    Events scale;
    for (const int length : {1, 2, 3, 4, 3})
        scale.push_back(fmt::format("audio/sound_battle_connecting{}.mp3", length));
    EXPECT_EQ(speaker().takeEffects(), scale);
    EXPECT_TRUE(view(2, 0).eliminate.isLit());
    EXPECT_FALSE(view(3, 0).eliminate.isLit());
    // Three cells are joined by two segments, both in the style for that length.
    EXPECT_EQ(movementsIn(board->views.lineLayer), Events(2, "effect_001_3"));
    EXPECT_EQ(opacityOf(0, 1), 128);
    // The convert piece stays bright, as it can join a line of red, while the green beside it is
    // dimmed.
    EXPECT_EQ(opacityOf(1, 1), 255);

    release();
    EXPECT_EQ(takeEvents(), (Events{"onTouchBegan", "connected", "connected", "connected", "connectBack",
                                    "onTouchEnd", "newbie event", "accepted"}));
    EXPECT_TRUE(movementsIn(board->views.lineLayer).empty());
    EXPECT_EQ(opacityOf(0, 1), 255);
    awaitRemoval();
    takeEvents();
    trace({{2, 1}, {3, 1}});
    EXPECT_TRUE(takeEvents().empty()) << "the input stays locked until the next turn";
}

TEST_F(LineInputTest, ALineOfEightCellsOrMoreRestylesNoSegment) {
    play({"R R R R R R R", "P G B Y P R R"});
    // A line of two comes first, so that its single segment is there to be used again by the long
    // line.
    trace({{6, 1}, {5, 1}});
    release();
    trace({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1}, {5, 1}});
    // Nine cells make eight segments. Only the first keeps the style of the short line; the seven
    // added later have the style for long ones.
    Events styles(8, "effect_001_4");
    styles.front() = "effect_001_1";
    EXPECT_EQ(movementsIn(board->views.lineLayer), styles) << "the segment kept from the short line";
}

TEST_F(LineInputTest, AShortOrCancelledLineLeavesTheBoardAsItWas) {
    const BoardRows rows{"R x G", "h B Y"};
    play(rows);
    BoardRows previewed;
    // The listener copies the board at the moment of the event. Its copy still equals the starting
    // rows, which proves that the event comes before the conversion.
    board->addEventListener(BattleEvent::OnConnected, [&] { previewed = picture(3, 2); });
    trace({{0, 0}, {1, 0}});
    EXPECT_EQ(previewed, rows) << "the line is previewed before the convert piece converts";
    // The convert piece turns its neighbours red, but leaves the blast piece as it is.
    EXPECT_EQ(picture(3, 2), (BoardRows{"R x R", "h R R"}));
    release();
    EXPECT_EQ(picture(3, 2), rows);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_BATTLE_CANCEL), 1);
    EXPECT_EQ(takeEvents().back(), "onTouchEnd");

    trace({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // The row blast and the convert piece both mark their cells, and these marks must go with the
    // cancelled line.
    EXPECT_EQ(movementsIn(board->views.effectLayer), Events(8, "effect_015"))
        << "a row, and the convert piece";
    release(TouchPhase::cancelled);
    EXPECT_EQ(takeEvents().back(), "refused");
    EXPECT_EQ(picture(3, 2), rows);
    EXPECT_TRUE(movementsIn(board->views.effectLayer).empty());
    EXPECT_EQ(board->findFault(), "");

    // The third cell began as green and can join only because the preview turns it red. Once the
    // line is played the conversion lasts, so the lower row keeps its reds.
    removeLine({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(picture(3, 2), (BoardRows{". . .", "h R R"}));
}

TEST_F(LineInputTest, AConvertPieceAfterABlastPieceConvertsNothing) {
    play({"h x G", "R B Y"});
    trace({{0, 0}, {1, 0}});
    // The two pieces trade places in the preview, and the neighbours keep their colours.
    EXPECT_EQ(picture(3, 2), (BoardRows{"x h G", "R B Y"}));
}

TEST_F(LineInputTest, ABlastPieceThatThePreviewTurnsShowsAtFullOpacityWhileTheLineIsDrawn) {
    play({"R R h B", "G G G Y"});
    constexpr int blueRow = 10090;
    board->dropSkill(cell(3, 0), skillData().at(blueRow));
    // A copy, taken before the line is drawn, because the preview replaces the picture and
    // stepping back has to restore this one.
    const std::string rowPicture = cell(3, 0).widget->eliminate.picture;
    trace({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_NE(view(3, 0).eliminate.getData().picture, rowPicture) << "a column now";
    EXPECT_EQ(opacityOf(3, 0), 255);
    // Being in the path of the blast does not light a piece up: only the turned blast piece above
    // it is bright.
    EXPECT_EQ(opacityOf(3, 1), 128) << "marked for the blast, and still of another colour";
    EXPECT_EQ(opacityOf(0, 1), 128);
    // Stepping back takes the blast piece off the line, so the other one turns back to its row
    // picture, yet stays bright.
    moveOnto({1, 0});
    ASSERT_EQ(view(3, 0).eliminate.getData().picture, rowPicture);
    EXPECT_EQ(opacityOf(3, 0), 255);
    EXPECT_EQ(opacityOf(0, 1), 128);
    release();
    EXPECT_EQ(opacityOf(0, 1), 255);
}

TEST_F(LineInputTest, ADialogThatAListenerOfTheLineOpensDropsTheLine) {
    const BoardRows rows{"R x R", "G R B"};
    play(rows);
    board->addEventListener(BattleEvent::OnConnected, [] { dialogManager().open(Dialog::alert); });
    trace({{0, 0}, {1, 0}});
    // The line ends with neither "accepted" nor "refused", and the later release reports nothing,
    // since no line is left to end.
    EXPECT_EQ(takeEvents(), (Events{"onTouchBegan", "connected", "onTouchEnd"}));
    EXPECT_EQ(picture(3, 2), rows) << "the convert piece converts nothing";
    EXPECT_EQ(opacityOf(0, 1), 255);
    release();
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(LineInputTest, ATouchOnABlockRustlesItAndMaySlideOntoALine) {
    play({"# R R R"});
    trace({{0, 0}, {1, 0}});
    // The block starts no line, so "onTouchBegan" is missing. The line begins when the finger
    // slides onto the first red piece.
    EXPECT_EQ(takeEvents(), Events{"connected"});
    EXPECT_EQ(speaker().timesPlayed(Sound::lookup(cell(0, 0).block->click_sound)), 1);
}

TEST_F(LineInputTest, AShieldFollowsALineOfTheImmuneColour) {
    play({"R R R", "G G G"});
    // The callback names the immune colour. Here it is the colour of the lower row, so the red
    // line above raises no shield.
    board->setDefTypeFun([] { return 3; });
    trace({{0, 0}, {1, 0}});
    release();
    EXPECT_TRUE(scene().eLayer.getChildren().empty());
    trace({{0, 1}, {1, 1}});
    EXPECT_TRUE(board->views.effectLayer.getChildren().empty());
    // The shield stands over the last cell of the line. The release hides it but leaves the node
    // in the layer, so this reference can still be read afterwards.
    const Node& shield = *scene().eLayer.getChildren().at(0);
    EXPECT_EQ(shield.worldPosition(), board->windowPosition(cell(1, 1)));
    release();
    EXPECT_FALSE(shield.isVisible());
}

TEST_F(LineInputTest, AToolOnAPieceOfTheImmuneColourRaisesTheShieldForItsRelease) {
    play({"R R R", "G G G"},
         {[] { return true; }, [this](ElementData& target) { board->commitTool({&target}); }});
    board->setDefTypeFun([] { return 3; });
    tap(board->windowPosition(cell(0, 0)));
    EXPECT_TRUE(scene().eLayer.getChildren().empty());
    // The first tool use has ended the turn's input, so a new turn is needed before the second
    // tap.
    startTurn();
    tap(board->windowPosition(cell(1, 1)));
    const Node& shield = *scene().eLayer.getChildren().at(0);
    EXPECT_EQ(shield.worldPosition(), board->windowPosition(cell(1, 1)));
    // A tap presses and releases at once: the shield was created and placed, and is hidden again
    // by now.
    EXPECT_FALSE(shield.isVisible());
}

TEST_F(LineInputTest, WithAToolSelectedTheReleaseGoesToTheToolBar) {
    Cells used;
    int cancelled = 0;
    // The three callbacks say whether a tool is selected, use it on a cell, and cancel it.
    play({"R R R"},
         {[] { return true; }, [&](ElementData& target) { used.push_back(&target); }, [&] { ++cancelled; }});
    trace({{0, 0}, {1, 0}, {2, 0}});
    release();
    tap({320, 1000});
    // Only the cell under the finger at the release counts, not the ones passed on the way. The
    // tap outside the board cancels instead.
    EXPECT_EQ(used, Cells{&cell(2, 0)});
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(LineInputTest, TheGuideAllowsOnlyItsPathsOneAfterAnother) {
    showBoard(ElementLayerData(levelMap("map1002"), 10012, 100001));
    startTurn();
    EXPECT_EQ(opacityOf(3, 5), 128);
    trace({{2, 5}, {3, 5}, {4, 5}});
    release();
    EXPECT_TRUE(takeEvents().empty());
    // The second cell touched is not next on the path and is skipped, so three cells join. They
    // are only the start of a path of six, so the release is refused although three would do
    // elsewhere.
    trace({{2, 3}, {2, 4}, {3, 3}, {4, 3}});
    release();
    EXPECT_EQ(takeEvents(), (Events{"onTouchBegan", "connected", "connected", "onTouchEnd", "refused"}));

    removeLine({{2, 3}, {3, 3}, {4, 3}, {4, 4}, {3, 4}, {2, 4}});
    fall();
    startTurn();
    EXPECT_EQ(opacityOf(2, 3), 255);
    removeLine({{1, 4}, {2, 3}, {3, 4}, {4, 3}, {5, 4}});
    fall();
    startTurn();
    // With both paths drawn there is no guide left, and the pieces that it had dimmed are bright
    // again.
    EXPECT_EQ(board->guidePath(), nullptr);
    EXPECT_EQ(opacityOf(3, 5), 255);
}

} // namespace
} // namespace quillmora
