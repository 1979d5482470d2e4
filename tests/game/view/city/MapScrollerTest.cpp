#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/CityTest.h"

namespace quillmora {
namespace {

constexpr double farEnd = 1136 - 4.6 * 1420;
constexpr double overscroll = 1136.0 / 6;

class MapScrollerTest : public CityTest {
protected:
    static double scrolled() { return map().getInnerPosition(); }

    /// The nodes of the map that show a picture whose name has this in it.
    static std::vector<Node*> showing(std::string_view picture, const Node& parent) {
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
    for (int point = 1001; point <= 1101; ++point) {
        enterCity(point);
        const Node& button = level(std::min(point, 1100)).child("Button_1");
        const Rect bounds = button.worldBounds();
        EXPECT_TRUE(button.isShowing() && clear.contains(bounds.center())) << point;
        EXPECT_TRUE(scrolled() <= 0 && scrolled() >= farEnd) << point;
        for (const Node* cloud : fog())
            EXPECT_FALSE(cloud->worldBounds().intersects(bounds)) << point;
    }
}

TEST_F(MapScrollerTest, EveryLevelCanBeDraggedToAndTappedInOrder) {
    for (const double width : {640, 852}) {
        restart({.width = width});
        enterCity(1101);
        map().setInnerPosition(0);
        for (int id = 1001; id <= 1100; ++id) {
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
    for (int id = 1002; id <= 1100; ++id) {
        const Node& near = island(id - 1);
        const Node& far = island(id);
        if (&near == &far)
            continue;
        map().setCurShowPoint(id);
        const auto bridges = showing("bridge", far);
        ASSERT_EQ(bridges.size(), 1U) << id;
        const Rect bridge = bridges[0]->worldBounds();
        const Vector2D landing = near.convertToNodeSpace({bridge.center().x, bridge.bottom()});
        // The road leaves 96 to the side of the middle of the island, whose far edge is at 442.
        EXPECT_NEAR(std::abs(landing.x - 340), 96, 6) << id;
        EXPECT_LT(landing.y, 442) << id;
        EXPECT_LT(far.getScale(), near.getScale()) << id;
        EXPECT_LT(far.getLocalZOrder(), near.getLocalZOrder()) << id;
        EXPECT_FALSE(showing(regions.at((id - 1001) / 20), far).empty()) << id;
        EXPECT_FALSE(showing(regions.at((id - 1002) / 20), near).empty()) << id;
    }
}

TEST_F(MapScrollerTest, TheRepeatedSegmentsStayOutOfSight) {
    enterCity(1101);
    map().setInnerPosition(farEnd - overscroll);
    EXPECT_FALSE(level(1101).isVisible());
    for (const Node* ground : showing("island", island(1101)))
        EXPECT_GT(ground->worldBounds().bottom(), 1100);
}

TEST_F(MapScrollerTest, FogLiesOnlyAheadOfThePlayer) {
    enterCity(1050);
    const double start = scrolled();
    map().setInnerPosition(start - 1000);
    EXPECT_FALSE(fog().empty());
    map().setInnerPosition(start + 1000);
    EXPECT_TRUE(fog().empty());
}

TEST_F(MapScrollerTest, TheLandThatIsHeldStaysUnderThePointerAndWhereItIsPutDown) {
    for (const int id : {1010, 1049, 1050, 1051, 1090}) {
        SCOPED_TRACE(id);
        enterCity(id);
        Vector2D pointer = level(id).worldPosition();
        touch(TouchPhase::began, pointer);
        for (const double y : {500, 550, 600, 650, 700, 850, 400, 200}) {
            pointer.y = y;
            touch(TouchPhase::moved, pointer);
            EXPECT_NEAR(level(id).worldPosition().y, y, 3);
        }
        run(0.2);
        const double held = scrolled();
        touch(TouchPhase::ended, pointer);
        run(1);
        EXPECT_EQ(scrolled(), held);
    }
}

TEST_F(MapScrollerTest, AThrowGlidesAsFarWhetherTheMouseReportsOnceAFrameOrSixteenTimes) {
    std::vector<double> glides;
    for (const int reports : {1, 16}) {
        enterCity(1050);
        Vector2D pointer{320, 800};
        touch(TouchPhase::began, pointer);
        for (int frame = 0; frame < 10; ++frame) {
            for (int report = 0; report < reports; ++report) {
                pointer.y -= 32.0 / reports;
                touchDispatcher().handle(TouchPhase::moved, pointer);
            }
            step();
        }
        const double released = scrolled();
        touch(TouchPhase::ended, pointer);
        run(0.6);
        const double rest = scrolled();
        run(1);
        EXPECT_EQ(scrolled(), rest);
        glides.push_back(released - rest);
    }
    EXPECT_GT(glides[0], 200);
    EXPECT_NEAR(glides[1], glides[0], 1);
}

TEST_F(MapScrollerTest, ATouchThatStopsTheGlidingMapChoosesNoLevel) {
    enterCity(1050);
    drag({320, 500}, {320, 600}, 5);
    const double caught = scrolled();
    tapLevel(1049);
    run(1);
    EXPECT_EQ(scrolled(), caught);
    EXPECT_FALSE(isOpen(Dialog::Embattle));
}

TEST_F(MapScrollerTest, SpringsBackFromEitherEndHoweverTheTouchEnds) {
    struct Case {
        double end;
        double pull;
        TouchPhase last;
        double lastX;
    };
    enterCity(1001);
    for (const auto& [end, pull, last, lastX] :
         {Case{0, 500, TouchPhase::ended, 320}, Case{farEnd, -550, TouchPhase::ended, 320},
          Case{0, 500, TouchPhase::ended, -40}, Case{0, 500, TouchPhase::cancelled, 320}}) {
        map().setInnerPosition(end);
        touch(TouchPhase::began, {320, 560});
        touch(TouchPhase::moved, {320, 560 + pull});
        EXPECT_NEAR(scrolled(), end + std::copysign(overscroll, pull), 0.01);
        touch(last, {lastX, 560 + pull});
        EXPECT_NEAR(std::abs(scrolled() - end), overscroll - 15, 0.01);
        drag({320, 560}, {320, 560 + pull}, 3);
        run(0.2);
        EXPECT_NEAR(scrolled(), end, 0.01);
    }
}

TEST_F(MapScrollerTest, ADragFromAButtonScrollsAndAShakyTapStillTaps) {
    enterCity(1050);
    const double start = scrolled();
    Vector2D button = level(1049).worldPosition();
    drag(button, button + Vector2D{0, 12}, 2);
    run(0.5);
    EXPECT_GT(scrolled(), start);
    EXPECT_FALSE(isOpen(Dialog::Embattle));

    const double rest = scrolled();
    button = level(1049).worldPosition();
    drag(button, button + Vector2D{2, 3}, 2);
    run(0.5);
    EXPECT_EQ(scrolled(), rest);
    EXPECT_TRUE(isOpen(Dialog::Embattle));
}

TEST_F(MapScrollerTest, NoPartOfTheMapTakesSixtyDrawCalls) {
    for (int id = 1001; id <= 1100; ++id)
        sharedManager().saveData(id, {.star = 3});
    enterCity(1100);
    run(2);
    Canvas canvas(stageSize());
    for (int y = 0; y > farEnd; y -= 50) {
        map().setInnerPosition(y);
        canvas.reset(stageSize());
        drawStage(canvas);
        ASSERT_LT(canvas.drawCalls(), 60) << y;
    }
}

} // namespace
} // namespace quillmora
