/*
 * Bakes a small imp from drawings and text, then checks how its armature is drawn, posed, timed
 * and unloaded. SetUp bakes first, points the search paths at the package and only then adds the
 * imp, which looks its files up there. Both handlers write into one list, which eventsIn empties,
 * while drawnBoxes and handIsAt read the pose. Expected values follow from a step of a sixtieth of
 * a second.
 */
#include "platform/animation/Armature.h"

#include "platform/animation/ArmatureStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/Files.h"
#include "support/Bakery.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

using Events = std::vector<std::string>;

/// An imp whose arm is drawn behind the body that carries it, with a hand at the arm's end.
class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        bakery.draw("art/axe.svg", "", 40);
        // SVG counts y downwards, so the arm's pivot of 10 -30 is 10, 30 in the armature. The fist
        // is hidden in the drawing and shows only as a skin.
        bakery.draw("armatures/imp.svg", R"(
            <g id="body" data-pivot="0 -10"><rect x="-10" y="-40" width="20" height="40" opacity="0.5"/></g>
            <g id="arm" data-pivot="10 -30"><rect x="10" y="-32" width="20" height="4"/></g>
            <g id="fist" data-pivot="30 -30" display="none"><rect x="26" y="-34" width="8" height="8"/></g>)");
        // The imp has no tail, and its own wave of 0.5 seconds takes the place of this one of 9.
        bakery.write("armatures/rigs/biped.rig", R"(
bone body
movement idle length=1 loop=yes
  track body,tail
    key 0 move=0,100
movement wave length=9
)");
        // The arm waits 0.2 seconds and then turns for 0.2. The events are written out of order,
        // though they must come by time.
        bakery.write("armatures/imp.armature", R"(
density 2
include biped
bone arm parent=body behind=body
bone hand parent=arm at=30,30 anchor=0.5,0.25
movement wave length=0.5
  track arm delay=0.2
    key 0
    key 0.2 rotate=-90 ease=linear
  track hand
    key 0
    key 0.4 skin=fist
  event end at=0.5
  event swing at=0.2
)");
        ASSERT_TRUE(bakery.bake()) << bakery.report();
        files().setSearchPaths({bakery.package()});
        imp = &runScene().add<Armature>("imp/imp");
        imp->onFrameEvent([this](const std::string& event) { events.push_back(event); });
        imp->onMovementEvent([this](MovementEvent event, const std::string& movement) {
            // The words stand in the order of the enumerators, since the event's value is the
            // index.
            events.push_back(movement +
                             std::array{" start", " complete", " loop"}.at(static_cast<int>(event)));
        });
    }

    // Also returns what was recorded before the steps, such as the start of a movement just
    // played.
    Events eventsIn(int frames) {
        step(frames);
        return std::exchange(events, {});
    }

    testing::AssertionResult handIsAt(Vector2D expected) const {
        const Vector2D hand = imp->bonePosition("hand");
        if (hand.distSQ(expected) < 0.01)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is at " << hand.x << ", " << hand.y;
    }

    /// The left, right, bottom and top of each picture drawn, counted from the imp's origin.
    std::vector<std::array<long, 4>> drawnBoxes() const {
        constexpr int origin = 300;
        imp->setPosition({origin, stageSize().height - origin});
        Canvas canvas(stageSize());
        drawStage(canvas);
        std::vector<std::array<long, 4>> boxes;
        // Six vertices, two triangles, make one picture.
        for (std::span rest = canvas.getVertices(); !rest.empty(); rest = rest.subspan(6)) {
            const auto [left, right] = std::ranges::minmax(rest.first(6), {}, &Canvas::Vertex::x);
            const auto [top, bottom] = std::ranges::minmax(rest.first(6), {}, &Canvas::Vertex::y);
            // Towards the middle, which takes off a part's transparent rim.
            const auto up = [](double value) { return std::lround(std::ceil(value - 0.1)); };
            // Canvas y grows downwards, so bottom and top are subtracted the other way round. A
            // left edge at 9.5 becomes 10 and a right edge at 30.5 becomes 30; the 0.1 absorbs
            // rounding, so that 10.05 is still 10.
            boxes.push_back(
                {up(left.x - origin), -up(origin - right.x), up(origin - bottom.y), -up(top.y - origin)});
        }
        return boxes;
    }

    Bakery bakery;
    Armature* imp = nullptr;
    Events events;
};

TEST_F(ArmatureTest, PartsAreDrawnWhereTheArtistPutThemAndMirrorWithTheNode) {
    using Boxes = decltype(drawnBoxes());
    // The arm comes first because it is behind the body. The hand has no picture yet.
    EXPECT_EQ(drawnBoxes(), (Boxes{{10, 30, 28, 32}, {-10, 10, 0, 40}}));
    EXPECT_NEAR(imp->restBounds().top(), 40, 1);

    imp->play("wave");
    run(1);
    // Turned a quarter about 10, 30, the arm stands from 30 to 50, and the fist of 8 by 8 is
    // centred on its end at 10, 50.
    EXPECT_EQ(drawnBoxes(), (Boxes{{8, 12, 30, 50}, {-10, 10, 0, 40}, {6, 14, 46, 54}}));

    imp->changeSkin("hand", "axe.png");
    imp->play("wave").setScales({-1, 1});
    // The axe is 40 wide and anchored at 0.5, 0.25 on 30, 30, so it spans 10 to 50 and 20 to 60
    // before x is mirrored.
    EXPECT_EQ(drawnBoxes(), (Boxes{{-30, -10, 28, 32}, {-10, 10, 0, 40}, {-50, -10, 20, 60}}));
}

TEST_F(ArmatureTest, BonesFollowTheirKeysAndTheirParents) {
    imp->play("wave");
    step(12);
    EXPECT_TRUE(handIsAt({30, 30}));
    step(6);
    // After 18 steps, 0.3 seconds, the arm is halfway through its turn: 45 degrees.
    EXPECT_TRUE(handIsAt(Vector2D{10, 30} + Vector2D::polar(toRadians(45), 20)));
    step(60);
    EXPECT_TRUE(handIsAt({10, 50}));

    imp->play("idle");
    EXPECT_TRUE(handIsAt({10, 50})) << "the pose does not jump";
    step(7);
    // Seven steps are enough to blend into idle, which lifts the body by 100 and lets the arm
    // return to rest.
    EXPECT_TRUE(handIsAt({30, 130}));
}

TEST_F(ArmatureTest, EventsComeOnceEachInOrderAndOnTime) {
    imp->play(1);
    EXPECT_EQ(eventsIn(11), Events{"wave start"});
    // Step 12 is at 0.2 seconds; step 30, at 0.5, brings the end.
    EXPECT_EQ(eventsIn(1), Events{"swing"});
    imp->pause();
    EXPECT_EQ(eventsIn(100), Events{});
    imp->resume();
    EXPECT_EQ(eventsIn(17), Events{});
    EXPECT_EQ(eventsIn(1), (Events{"end", "wave complete"}));
    EXPECT_EQ(eventsIn(100), Events{});

    imp->play("wave", true).setSpeed(60);
    // At speed 60 one step lasts a second, two whole rounds of the wave, and no event of either
    // may be lost.
    EXPECT_EQ(eventsIn(1), (Events{"wave start", "swing", "end", "wave loop", "swing", "end", "wave loop"}));
    imp->stop();
    EXPECT_EQ(eventsIn(100), Events{});
}

TEST_F(ArmatureTest, AHandlerMayPlayAnotherMovementOrRemoveTheArmature) {
    imp->play("wave").onFrameEvent([this](const std::string& event) {
        if (event == "end")
            imp->play("idle");
    });
    // The wave takes 30 steps and idle the other 60. Idle replaces the wave at its last event, so
    // no "wave complete" follows.
    EXPECT_EQ(eventsIn(90), (Events{"wave start", "idle start", "idle loop"}));

    imp->play("wave").setSpeed(60).onFrameEvent([this](const std::string& event) {
        // The handler clears itself while it runs and still uses its capture and argument
        // afterwards, so both must outlast the call. The "end" due in the same step must not come.
        imp->onFrameEvent(nullptr).removeFromParent();
        events.push_back(event);
    });
    EXPECT_EQ(eventsIn(90), (Events{"wave start", "swing"}));
}

TEST_F(ArmatureTest, UnloadingFreesTheSheetOnceNoArmatureShowsIt) {
    armatureStore().unload(imp->fullPath());
    // The imp goes on drawing with the data it holds, though the store has let go of it.
    EXPECT_EQ(drawnBoxes().size(), 2);
    imp->removeFromParent();
    step();
    textureCache().removeUnusedTextures();
    EXPECT_EQ(textureCache().textureCount(), 0);
}

TEST_F(ArmatureTest, OnlyPreloadedDataOutlivesItsArmatures) {
    const std::string file = imp->fullPath();
    // A weak pointer, so that the test itself does not keep the data in use.
    const std::weak_ptr<const ArmatureData> shown = armatureStore().load(file);
    armatureStore().removeUnused();
    EXPECT_FALSE(shown.expired());

    imp->removeFromParent();
    step();
    armatureStore().removeUnused();
    EXPECT_TRUE(shown.expired());
    textureCache().removeUnusedTextures();
    EXPECT_EQ(textureCache().textureCount(), 0);

    armatureStore().preload(file);
    const std::weak_ptr<const ArmatureData> ahead = armatureStore().load(file);
    armatureStore().removeUnused();
    EXPECT_FALSE(ahead.expired());
}

TEST_F(ArmatureTest, WhatIsMissingIsLoggedByName) {
    imp->play("idle").play("dance").play(2).changeSkin("tail", "axe.png");
    EXPECT_EQ(imp->currentMovement(), "idle");
    EXPECT_EQ(Armature("ogre/ogre").movementCount(), 0);
    EXPECT_EQ(takeErrors(),
              (Events{"imp/imp.csb has no movement 'dance'", "imp/imp.csb has no movement number 2",
                      "imp/imp.csb has no bone 'tail'", "missing file ogre/ogre.csb"}));
}

TEST_F(ArmatureTest, AnUpdateWhoseBoneHasNoParentGivesWayToThePackage) {
    const std::string updated = writablePath() + "update/";
    std::string text = readFile(bakery.package() + imp->fullPath());
    // The arm now names a parent that does not exist. The update is searched before the package,
    // and unloading makes the next armature read the file again.
    text.replace(text.find("parent=body"), 11, "parent=bodie");
    ASSERT_TRUE(writeFile(updated + imp->fullPath(), text));
    files().setSearchPaths({updated, bakery.package()});
    armatureStore().unload(imp->fullPath());

    EXPECT_EQ(Armature("imp/imp").movementCount(), 2);
    const Events logged = takeErrors();
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_NE(logged[0].find("there is no bone 'bodie' to carry it"), std::string::npos) << logged[0];
}

using SharedSheetTest = EngineTest;

TEST_F(SharedSheetTest, AnArmatureLeavesLoadedTheSheetThatItShares) {
    Bakery bakery;
    bakery.write("art/sheets.outline", "sheet kit folders=kit armatures=crew");
    bakery.draw("art/kit/a.svg", "");
    bakery.draw("armatures/crew/imp.svg", R"(<g id="body"><rect width="4" height="4"/></g>)");
    bakery.write("armatures/crew/imp.armature", "bone body");
    ASSERT_TRUE(bakery.bake()) << bakery.report();
    files().setSearchPaths({bakery.package()});

    // The sheet is loaded before the imp that shares it, and must still be registered once the imp
    // has taken its pictures from the same texture.
    textureCache().addSpriteFrames("kit.plist", "kit.png");
    runScene().add<Armature>("crew/imp/imp");
    EXPECT_TRUE(textureCache().hasSpriteFrames("kit.plist"));
    EXPECT_EQ(textureCache().frame("kit/a.png").texture,
              textureCache().frame("crew/imp/imp/body.png").texture);
}

} // namespace
} // namespace quillmora
