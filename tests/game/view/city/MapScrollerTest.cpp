/*
 * Checks the scrolling city map: where it opens, how it follows a finger, flings, gives way past
 * its ends and comes back, and how islands, bridges, fog and sky are laid out along it. The inner
 * position runs from 0 at the first level down to the negative farEnd, so a finger moving to a
 * smaller y leads on to later levels. Touches advance the game by frames, and the tests compare
 * the position with numbers worked out for these frames.
 */
#include "game/util/Functions.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "support/CityTest.h"

namespace quillmora {
namespace {

// Comes to -5396: the map is 6532 long and stands in a window 1136 high.
constexpr double farEnd = 1136 - 4.6 * 1420;
// About 378.7, a third of the window: the farthest that the map gives way past either end.
constexpr double overscroll = 1136.0 / 3;

class MapScrollerTest : public CityTest {
protected:
    static double scrolled() { return map().getInnerPosition(); }

    /// The nodes of the map that show a picture whose name has this in it.
    static std::vector<Node*> showing(std::string_view picture, const Node& parent) {
        // Takes a copy of the direct children and drops what is no sprite, is not showing or has
        // another picture; deeper nodes are not searched.
        std::vector<Node*> found = parent.getChildren();
        std::erase_if(found, [&](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return !sprite || !sprite->isShowing() ||
                   sprite->getPictureName().find(picture) == std::string::npos;
        });
        return found;
    }
    static Node& island(int levelId) { return *level(levelId).getParent(); }
    static std::vector<Node*> fog() { return showing("fog", *island(1001).getParent()); }
};

TEST_F(MapScrollerTest, OpensOnTheCurrentLevelClearOfMenusAndFog) {
    const Rect clear{{60, 200}, {520, 560}};
    for (int point = 1001; point <= 1100; ++point) {
        enterCity(point);
        const Node& button = level(point).child("Button_1");
        const Rect bounds = button.worldBounds();
        EXPECT_TRUE(button.isShowing() && clear.contains(bounds.center())) << point;
        EXPECT_TRUE(scrolled() <= 0 && scrolled() >= farEnd) << point;
        for (const Node* cloud : fog())
            EXPECT_FALSE(cloud->worldBounds().intersects(bounds)) << point;
    }
}

TEST_F(MapScrollerTest, PastTheLastLevelItOpensAtTheFarEndAndFollowsTheFinger) {
    enterCity(1101);
    // The island of the 101st button lies further on than the map goes.
    EXPECT_EQ(scrolled(), farEnd);
    EXPECT_TRUE(level(1100).child("Button_1").isShowing());
    touch(TouchPhase::began, {320, 500});
    touch(TouchPhase::moved, {320, 450});
    EXPECT_EQ(scrolled(), farEnd - 50);
    touch(TouchPhase::ended, {320, 450});
    run(1);
    EXPECT_EQ(scrolled(), farEnd);
}

TEST_F(MapScrollerTest, EveryLevelCanBeDraggedToAndTappedInOrder) {
    for (const double width : {640, 852}) {
        restart({.width = width});
        enterCity(1101);
        map().setInnerPosition(0);
        for (int id = 1001; id <= 1100; ++id) {
            // Later levels stand higher, so a drag down by 100 brings the next one into view. The
            // limit of 5 makes a map that does not move fail the checks below instead of looping
            // for good.
            for (int drags = 0; drags < 5 && level(id).worldPosition().y > 620; ++drags) {
                drag({width / 2, 600}, {width / 2, 500});
                run(0.5);
            }
            ASSERT_TRUE(id == 1001 || level(id).worldPosition().y > level(id - 1).worldPosition().y) << id;
            tapLevel(id);
            ASSERT_EQ(global().selChapterId, id);
            dialog().close();
        }
    }
}

TEST_F(MapScrollerTest, IslandsRecedeInTheirRegionsAndEachBridgeReachesTheOneBefore) {
    constexpr std::array regions{"/meadow/", "/forest/", "/desert/", "/snow/", "/volcano/"};
    enterCity(1001);
    std::vector<int> islandStarts;
    // Several levels share an island, so a change of parent node marks the first level of the next
    // one.
    for (int id = 1002; id <= 1100; ++id)
        if (&island(id - 1) != &island(id))
            islandStarts.push_back(id);
    for (const int id : islandStarts) {
        enterCity(id);
        const Node& near = island(id - 1);
        const Node& far = island(id);
        const auto bridges = showing("bridge", far);
        ASSERT_EQ(bridges.size(), 1U) << id;
        const Rect bridge = bridges[0]->worldBounds();
        // The foot of the bridge, given in the coordinates of the nearer island so that its scale
        // does not matter.
        const Vector2D landing = near.convertToNodeSpace({bridge.center().x, bridge.bottom()});
        // The road leaves 96 to the side of the middle of the island, whose far edge is at 442.
        EXPECT_NEAR(std::abs(landing.x - 340), 96, 6) << id;
        EXPECT_LT(landing.y, 442) << id;
        EXPECT_LT(far.getScale(), near.getScale()) << id;
        EXPECT_LT(far.getLocalZOrder(), near.getLocalZOrder()) << id;
        // Twenty levels make a region: 1021 is the first of the second, (1021 - 1001) / 20 = 1,
        // while its neighbour 1020 gives (1021 - 1002) / 20 = 0.
        EXPECT_FALSE(showing(regions.at((id - 1001) / 20), far).empty()) << id;
        EXPECT_FALSE(showing(regions.at((id - 1002) / 20), near).empty()) << id;
    }
}

TEST_F(MapScrollerTest, TheRepeatedSegmentsStayOutOfSight) {
    enterCity(1101);
    // At the furthest pull, about -5774.7, the ground beyond the end has to start above 1100,
    // which leaves it at most 36 of the window's 1136.
    map().setInnerPosition(farEnd - overscroll);
    EXPECT_FALSE(level(1101).isVisible());
    for (const Node* ground : showing("island", island(1101)))
        EXPECT_GT(ground->worldBounds().bottom(), 1100);
}

TEST_F(MapScrollerTest, TheSkyBehindTheMapStaysAsItIsWhereverTheMapStands) {
    enterCity(1001);
    const Node& sky = map().child("bg");
    const auto looks = [&sky] {
        std::vector<std::pair<std::string, int>> shown;
        for (const Node* picture : showing("", sky))
            shown.emplace_back(dynamic_cast<const Sprite&>(*picture).getPictureName(), picture->getOpacity());
        return shown;
    };
    const auto atStart = looks();
    ASSERT_FALSE(atStart.empty());
    for (const double y : {farEnd / 2, farEnd, farEnd - overscroll}) {
        map().setInnerPosition(y);
        EXPECT_EQ(looks(), atStart) << y;
    }
}

TEST_F(MapScrollerTest, EachSegmentSeedsTheGamesGeneratorFromTheClock) {
    const auto drawAfterEntry = [this](int drawsBefore) {
        for (int draw = 0; draw < drawsBefore; ++draw)
            random_range(1, 1'000'000);
        enterCity(1001);
        return random_range(1, 1'000'000);
    };
    drawAfterEntry(0);
    const int first = drawAfterEntry(0);
    // Three extra draws before the entry change nothing, as the clock still gives the same seed; a
    // second later it gives another.
    EXPECT_EQ(drawAfterEntry(3), first);
    skipTime(1);
    EXPECT_NE(drawAfterEntry(0), first);
}

TEST_F(MapScrollerTest, FogLiesOnlyAheadOfThePlayer) {
    enterCity(1050);
    const double start = scrolled();
    // Lower positions lie ahead, higher ones behind.
    map().setInnerPosition(start - 1000);
    EXPECT_FALSE(fog().empty());
    map().setInnerPosition(start + 1000);
    EXPECT_TRUE(fog().empty());
}

TEST_F(MapScrollerTest, FollowsTheFingerFromTheFirstUnitAndLeavesOutEveryFifthMove) {
    enterCity(1050);
    const double start = scrolled();
    touch(TouchPhase::began, {320, 400});
    std::vector<double> followed;
    // The finger starts at 400, so the expected offsets are y - 400. The fifth move, to 480, and
    // the tenth, to 580, are left out: the map stays at 60, then jumps to 100 with the sixth.
    for (const double y : {404, 420, 440, 460, 480, 500, 520, 540, 560, 580, 300}) {
        touch(TouchPhase::moved, {320, y});
        followed.push_back(std::round(scrolled() - start));
    }
    EXPECT_EQ(followed, (std::vector<double>{4, 20, 40, 60, 60, 100, 120, 140, 160, 160, -100}));
}

TEST_F(MapScrollerTest, FlingsForAFifthOfASecondOnTheLastStepAndTheTravelThatTheMapHasNotFollowed) {
    struct Case {
        std::vector<Vector2D> moves;
        Vector2D release;
        /// In the first frame after the release, and in all.
        double first;
        double glide;
    };
    // Each frame moves by the travel since the last move that was applied, plus a step that starts
    // at the last move's and falls evenly to nothing in 12 frames: 6.5 times the first one's in all.
    // That step is at least 500 a second.
    constexpr double slowest = 500.0 / 60;
    // A step of 20 loses a twelfth of itself each frame: 20 x (12 + 11 + ... + 1) / 12 = 130. A
    // last move of 5 is raised to 500 / 60 = 8.33, which makes 54.17 in all.
    const std::vector<Case> cases{
        {{{320, 420}, {320, 440}}, {320, 440}, 20, 130},
        {{{320, 420}, {320, 393}}, {320, 393}, -27, -175.5},
        {{{320, 420}, {320, 425}}, {320, 425}, slowest, 6.5 * slowest},
        {{{320, 404}}, {320, 404}, slowest, 6.5 * slowest},
        {{{320, 420}, {330, 420}}, {330, 420}, 0, 0},
        // Lifted 10 further on: 10 more in each frame, and a step of 10 a frame.
        {{{320, 420}, {320, 440}}, {320, 450}, 20, 12 * 10 + 6.5 * 10},
        // The fifth move is left out, and its 40 come in each frame, against a step of 20.
        {{{320, 420}, {320, 440}, {320, 460}, {320, 480}, {320, 520}}, {320, 520}, 20, 12 * 40 - 6.5 * 20},
        // Lifted outside the map, or after no move.
        {{{320, 420}, {320, 440}}, {-40, 440}, 0, 0},
        {{}, {320, 400}, 0, 0},
    };
    for (const auto& [moves, release, first, glide] : cases) {
        SCOPED_TRACE(testing::Message() << moves.size() << " moves to " << release.x << ", " << release.y);
        enterCity(1050);
        touch(TouchPhase::began, {320, 400});
        for (const Vector2D move : moves)
            touch(TouchPhase::moved, move);
        const double released = scrolled();
        touch(TouchPhase::ended, release);
        EXPECT_NEAR(scrolled() - released, first, 1e-6);
        // The release has already run the first frame of the glide, so 11 more complete the 12.
        step(11);
        EXPECT_NEAR(scrolled() - released, glide, 1e-6);
        run(1);
        EXPECT_NEAR(scrolled() - released, glide, 1e-6);
    }
}

TEST_F(MapScrollerTest, ATouchStopsTheFlingWhereItIs) {
    enterCity(1050);
    drag({320, 400}, {320, 600}, 5);
    // Two frames into the glide the map still has speed, so standing still shows that the touch
    // stopped it.
    step(2);
    const double caught = scrolled();
    touch(TouchPhase::began, {320, 560});
    run(1);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(MapScrollerTest, GivesWayAThirdOfTheWindowPastEitherEndAndComesBackThirtyAFrame) {
    struct Case {
        double end;
        std::vector<double> pulls;
        TouchPhase last;
        /// How far past the end it gets.
        double peak;
    };
    enterCity(1001);
    // With pulls of 30 and 60 the map is 60 past the end and the fling adds 6.5 x 30 = 195, which
    // gives 255. With 150 and 300 it would be 300 + 975, so the limit cuts it off.
    for (const auto& [end, pulls, last, peak] :
         {Case{0, {250, 500}, TouchPhase::ended, overscroll},
          Case{farEnd, {-250, -550}, TouchPhase::ended, overscroll},
          Case{0, {150, 300}, TouchPhase::ended, overscroll}, Case{0, {30, 60}, TouchPhase::ended, 255},
          Case{0, {250, 500}, TouchPhase::cancelled, overscroll}}) {
        SCOPED_TRACE(testing::Message() << end << ", " << pulls.back());
        map().setInnerPosition(end);
        touch(TouchPhase::began, {320, 560});
        for (const double pull : pulls)
            touch(TouchPhase::moved, {320, 560 + pull});
        std::vector<double> past{std::abs(scrolled() - end)};
        touch(last, {320, 560 + pulls.back()});
        // Enough for both parts: 12 frames of fling and at most 13 to bring 378.7 back at 30 a
        // frame.
        for (int frame = 0; frame < 30; ++frame) {
            past.push_back(std::abs(scrolled() - end));
            step();
        }
        const double highest = std::ranges::max(past);
        EXPECT_NEAR(highest, peak, 0.01);
        // From its last frame at the peak, the last step short.
        const auto comingBack = std::find(past.rbegin(), past.rend(), highest).base() - 1;
        // A frame takes back 30 or what is left: from 255 that is eight times 30, then 15.
        for (auto way = comingBack; way + 1 != past.end(); ++way)
            EXPECT_NEAR(*way - way[1], std::min(*way, 30.0), 0.01);
    }

    // A touch is refused while the map comes back.
    drag({320, 560}, {320, 1060}, 2);
    const double coming = scrolled();
    drag({320, 560}, {320, 1060}, 3);
    // The refused drag lasts five frames, one for the press, three for the moves and one for the
    // release, and the map comes back by 30 in each.
    EXPECT_NEAR(scrolled(), coming - 5 * 30, 0.01);
}

TEST_F(MapScrollerTest, AFingerLiftedOutsideTheMapLeavesItPastItsEndUntilTheNextTouch) {
    enterCity(1001);
    touch(TouchPhase::began, {320, 560});
    touch(TouchPhase::moved, {320, 810});
    touch(TouchPhase::ended, {-40, 810});
    run(1);
    // 810 - 560 = 250 is below the limit, so nothing is cut off, and the release outside starts no
    // return.
    EXPECT_EQ(scrolled(), 250);
    tap({320, 600});
    run(1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(MapScrollerTest, ADragFromAButtonScrollsAndAShakyTapStillTaps) {
    enterCity(1050);
    const double start = scrolled();
    Vector2D button = level(1049).worldPosition();
    drag(button, button + Vector2D{0, 12}, 2);
    run(0.5);
    EXPECT_GT(scrolled(), start);
    EXPECT_FALSE(isOpen(Dialog::Embattle));

    // The map follows the shake and glides on at its slowest.
    const double rest = scrolled();
    // Looked up again, as the button has moved with the map.
    button = level(1049).worldPosition();
    drag(button, button + Vector2D{2, 3}, 2);
    run(0.5);
    // The two steps of 1.5 are below the slowest glide of 8.33 a frame, so 54.17 comes on top of
    // the 3, 57.17 in all.
    EXPECT_NEAR(scrolled() - rest, 3 + 6.5 * 500 / 60, 1e-6);
    EXPECT_TRUE(isOpen(Dialog::Embattle));
}

TEST_F(MapScrollerTest, NoPartOfTheMapTakesSixtyDrawCalls) {
    // Three stars on each of the hundred levels, so that their pictures are counted as well.
    for (int id = 1001; id <= 1100; ++id)
        sharedManager().saveData(id, {.star = 3});
    enterCity(1100);
    run(2);
    Canvas canvas(stageSize());
    for (int y = 0; y > farEnd; y -= 50) {
        map().setInnerPosition(y);
        // The count starts over at each position, so the limit applies to one drawing of the stage
        // and not to the whole run.
        canvas.reset(stageSize());
        drawStage(canvas);
        ASSERT_LT(canvas.drawCalls(), 60) << y;
    }
}

} // namespace
} // namespace quillmora
