/*
 * Exercises the scene tree through the engine fixture: coordinate conversion, lookup by name,
 * callbacks, global events, touches, scene changes and error logging. Tests build nodes under the
 * running scene, cause events through the fixture, and read back counters or the `heard` string.
 * Several of them check lifetime: a node may leave the tree inside its own callback, and must stay
 * usable until that callback returns.
 */
#include "platform/scene/Node.h"
#include "platform/scene/Director.h"
#include "platform/scene/TouchDispatcher.h"
#include "support/Fixture.h"

namespace quillmora {
namespace {

constexpr EventName<int> counted{"COUNTED"};

struct NodeTest : EngineTest {
    /// A node that claims every touch and notes what it hears.
    Node& listener(Node& parent, char name, bool swallows, bool watchesChildren = false) {
        // Called once per phase, this makes a handler that adds the node's letter, the phase
        // letter and a space, such as "Ae ". The first handler of the listener is left empty, so
        // the start of a touch leaves no note.
        const auto note = [this, name](char phase) {
            return [this, name, phase](const Touch&) { heard += {name, phase, ' '}; };
        };
        Node& node = parent.add<Node>();
        node.setTouchListener({{}, note('m'), note('e'), note('c'), swallows, watchesChildren});
        return node;
    }

    std::string heard;
};

TEST_F(NodeTest, PointsGoThroughAnchorScaleAndRotation) {
    Node& parent = runScene().add<Node>(Size{100, 50}).stageCenter().setScale(2).setRotation(90);
    // From the parent's centre the corner is (50, 25) away. Scale 2 makes that (100, 50), the
    // clockwise quarter turn (50, -100), and the stage centre (320, 568) brings it to (370, 468).
    const Node& corner = parent.add<Node>().setPosition({100, 50});
    EXPECT_NEAR(corner.worldPosition().distSQ({370, 468}), 0, 1e-9);
    EXPECT_NEAR(parent.convertToNodeSpace({370, 468}).distSQ({100, 50}), 0, 1e-9);
    // After the turn the box reaches 50 to each side and 100 up and down. A point 92 above the
    // centre is inside, one 80 to the right is not.
    EXPECT_TRUE(parent.hitTest({320, 660}));
    EXPECT_FALSE(parent.hitTest({400, 568}));
}

TEST_F(NodeTest, APathOfNamesStartsAgainAfterAMissingOne) {
    Node root;
    Node& inner = root.add<Node>().setName("a").add<Node>().setName("b");
    // "x" is not found, so the search goes on from the root with "a". child() is strict and throws
    // for the same path.
    EXPECT_EQ(root.getChildByNameFo(std::vector<std::string>{"x", "a", "b"}), &inner);
    EXPECT_EQ(&root.child("a/b"), &inner);
    EXPECT_THROW(root.child("x/a/b"), Error);
}

TEST_F(NodeTest, AnyCallbackMayRemoveItsNodeItsParentOrTheScene) {
    const std::vector<std::function<void(Node&)>> removals{
        [](Node& node) { node.removeFromParent(); }, [](Node& node) { node.getParent()->removeFromParent(); },
        [](Node&) { director().replaceScene(std::make_unique<Node>()); }};
    const std::vector<std::function<void(Node&, Callback)>> causes{
        [](Node& node, const Callback& callback) { node.schedule(callback, 0); },
        [](Node& node, const Callback& callback) { node.schedulerUpdate(callback); },
        [](Node& node, const Callback& callback) { node.addEventListener(counted, callback); },
        [](Node& node, const Callback& callback) {
            node.setTouchListener({.ended = [callback](const Touch&) { callback(); }});
        }};
    for (const auto& remove : removals) {
        for (const auto& cause : causes) {
            Node& node = runScene().add<Node>().add<Node>();
            // The weak handle shows that the node is really freed in the end, not merely detached.
            const Weak<Node> watched = node;
            int calls = 0;
            cause(node, [&] {
                remove(node);
                // The node is used after its removal on purpose: it has to outlive the running
                // callback. The new timer must not fire, or calls would reach 101.
                node.setName("still here").schedule([&] { calls += 100; }, 0.5);
                ++calls;
            });
            // Two rounds give a listener that survived its removal a second chance to be counted.
            for (int round = 0; round < 2; ++round) {
                dipatchGlobalEvent(counted, 1);
                tap(Vector2D{1, 1});
            }
            run(1);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(watched);
        }
    }
}

TEST_F(NodeTest, AListenerHearsOnlyWhileItsNodeIsInTheRunningScene) {
    int sum = 0;
    auto waiting = std::make_unique<Node>();
    waiting->addEventListener(counted, [&](int amount) { sum += amount; });
    dipatchGlobalEvent(counted, 1);
    runScene().addChild(std::move(waiting));
    dipatchGlobalEvent(counted, 10);
    // Removes by event name, with no node given. Of the amounts 1, 10 and 100, sent before, during
    // and after the listening, the sum keeps just the 10.
    Node::removeEventListener(counted);
    dipatchGlobalEvent(counted, 100);
    EXPECT_EQ(sum, 10);
}

TEST_F(NodeTest, TouchesGoFromTheTopDownUntilSwallowed) {
    Node& scene = runScene();
    // Order 5 puts A on top although it was added first, and A lets the touch through. Hidden H is
    // skipped, B swallows, L still hears because it watches its children, and X below gets
    // nothing.
    listener(scene, 'A', false).setLocalZOrder(5);
    listener(scene, 'X', true);
    Node& list = listener(scene, 'L', true, true);
    listener(list, 'B', true);
    listener(scene, 'H', true).setVisible(false);
    tap(Vector2D{1, 1});
    EXPECT_EQ(heard, "Ae Be Le ");

    heard.clear();
    touch(TouchPhase::began, {});
    // The other holders of the touch, A and B, are cancelled at once, so the end reaches L alone.
    touchDispatcher().keepOnlyFor(list);
    touch(TouchPhase::ended, {});
    EXPECT_EQ(heard, "Ac Bc Le ");
}

TEST_F(NodeTest, AFadeSwitchesScenesInTheDarkAndTakesNoTouches) {
    const Weak<Node> old = listener(runScene(), 'A', true);
    director().replaceScene(std::make_unique<Node>(), 0.6);
    drag({}, {}, 15);
    EXPECT_TRUE(old);
    // The old scene lasts through the drag and is freed in this step, when the dark is full. The
    // other 0.3 of the 0.6 seconds then brings the light back.
    step();
    EXPECT_FALSE(old);
    EXPECT_NEAR(director().darkness(), 1, 1e-6);
    run(0.3);
    EXPECT_EQ(director().darkness(), 0);
    EXPECT_EQ(heard, "");
}

TEST_F(NodeTest, AnEscapedErrorIsLoggedWithATraceAndTheGameGoesOn) {
    Node& scene = runScene();
    bool wentOn = false;
    // Both actions fall due in the same step, and the first one throws. The second must still run.
    scene.performWithDelay([&] { scene.child("absent"); }, 0);
    scene.performWithDelay([&] { wentOn = true; }, 0);
    step();
    EXPECT_TRUE(wentOn);
    const std::vector<std::string> logged = takeErrors();
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_TRUE(logged[0].starts_with(std::string(40, '-') + "\nERROR: '' has no child 'absent'"));
    EXPECT_NE(logged[0].find("quillmora::ActionRunner::step"), std::string::npos) << logged[0];
}

} // namespace
} // namespace quillmora
