/*
 * Loads layout files and checks the node trees, clones and timelines made from them. One text,
 * everyKind, holds an example of many node kinds and serves the first three tests, which each
 * write it to a file along with its picture. Positions are compared after a step, pictures pixel
 * by pixel, and faults by the file and line in their message. A broken update has to give way to
 * the packaged copy.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "support/PictureTest.h"

#include <gmock/gmock.h>

namespace quillmora {
namespace {

using LayoutTest = PictureTest;

// Indentation sets the parent, and a percentage is taken of the parent's size with an optional
// offset in units. On a stage 640 wide, frame is 320 wide and sits at 1000 / 2 + 10 = 510. The
// timeline names its nodes by path from the root.
constexpr std::string_view everyKind = R"(Node size=100%,1000
  Panel frame at=20,50%+10 size=50%,400 clip=yes touch=yes
    Image icon picture=quarters.png at=50%,100%-10 size=80,60 fit=yes flipX=yes opacity=0.6
    Text words text="two words" at=100,100 size=90,90 font=30 wrap=yes color=#ff0000 outline=#00ff00 shadow=yes
    Button go picture=quarters.png slice=10,10 at=100,200 size=160,60 text=Go titleAt=50%,60% titleColor=#000000
  LoadingBar bar picture=quarters.png at=500,100 percent=40 rotate=30 scale=2,3 z=-1 tag=7
  ListView list at=400,500 size=100,100 gap=5
    Sprite first picture=quarters.png blend=add
    Sprite second picture=quarters.png
  PageView pages at=400,700 size=100,100
    Panel page picture=quarters.png
  EditBox name picture=quarters.png at=300,50 size=200,50 placeholder=Name textColor=#000000
  timeline length=1
    track frame/icon
      key 0 move=0,100 opacity=0
      key 1 ease=linear
)";

TEST_F(LayoutTest, BuildsEveryKindInItsPlace) {
    addQuarters();
    addFile("kinds.csb", everyKind);
    Node& root = scene.add<Node>().setName("dialog");
    // Fills a node that already exists, which keeps its own name.
    loadLayoutInto(root, "kinds.csb");
    step();

    EXPECT_EQ(root.getName(), "dialog");
    EXPECT_EQ(root.child<Panel>("frame").worldBounds(), (Rect{{20, 510}, {320, 400}}));
    EXPECT_TRUE(root.child<Panel>("frame").isTouchEnabled());
    // Half of 320 is 160, and 400 - 10 is 390.
    EXPECT_EQ(root.child<Image>("frame/icon").getPosition(), (Vector2D{160, 390}));
    EXPECT_EQ(root.child<Label>("frame/words").getTextColor(), red);
    // The colour of the text is kept apart from the tint of the node, which stays white.
    EXPECT_EQ(root.child<Label>("frame/words").getColor(), white);
    EXPECT_EQ(root.child<Button>("frame/go").getTitleText(), "Go");
    // The title lies at 50% and 60% of the 160 by 60 button: (80, 36).
    EXPECT_EQ(root.child("frame/go/title").getPosition(), (Vector2D{80, 36}));
    EXPECT_EQ(root.child<LoadingBar>("bar").getPercent(), 40);
    // The list fills from its top at 100. The first 40 high sprite ends at 60, the gap leaves 55,
    // and the second has its middle at 35.
    EXPECT_EQ(root.child("list/second").getPosition(), (Vector2D{50, 35}));
    EXPECT_EQ(root.child<PageView>("pages").pageCount(), 1);
}

TEST_F(LayoutTest, CloneLooksTheSameAndStandsAlone) {
    addQuarters();
    addFile("kinds.csb", everyKind);
    Node& original = scene.addChild(loadLayout("kinds.csb"));
    // Changed after loading, so the clone has to copy the present state, not just what the file
    // says.
    original.child<EditBox>("name").setText("Ann");
    step();
    const Bitmap expected = render();

    const Node& copy = scene.addChild(original.clone());
    // The original must go before the second picture, or it could hide faults in the copy. It also
    // shows that the copy does not depend on it.
    original.removeFromParent();
    step();
    EXPECT_TRUE(render().pixels == expected.pixels);
    tap(copy.child("name"));
    EXPECT_TRUE(copy.child<EditBox>("name").isEditing());
}

TEST_F(LayoutTest, TimelineStartsAtOnceAndLeavesWhatItDoesNotMove) {
    addQuarters();
    addFile("kinds.csb", everyKind);
    Node& root = scene.addChild(loadLayout("kinds.csb"));
    Node& icon = root.child("frame/icon");
    playTimeline(root, "kinds.csb");
    // Read without a step in between: the first key applies as soon as the timeline is started.
    EXPECT_EQ(icon.getOpacity(), 0);
    icon.setScale(2);
    run(0.5);
    // The first key moves the icon 100 up from 390. Halfway along the linear second, 50 are left,
    // hence 440, with some room for whole frames.
    EXPECT_NEAR(icon.getPosition().y, 440, 2);
    run(0.6);
    EXPECT_NEAR(icon.getPosition().y, 390, 1e-6);
    // The opacity of 0.6 from the layout is 0.6 * 255 = 153. The scale has no key in the track, so
    // the 2 set by hand remains.
    EXPECT_EQ(icon.getOpacity(), 153);
    EXPECT_EQ(icon.getScale(), 2);
}

TEST_F(LayoutTest, FaultsNameTheLineAndAFaultyUpdateIsPassedOver) {
    for (const char* line : {"Gadget", "Node at=5%x,0", "Text align=up", "Image slice=1,2,3"}) {
        // The hash gives each faulty line a file name of its own. The line stands second in its
        // file, hence the ":2".
        const std::string file = fmt::format("{}.csb", std::hash<std::string>()(line));
        addFile(file, fmt::format("Node\n  {}\n", line));
        EXPECT_THAT([&] { loadLayout(file); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(file + ":2")));
    }
    addFile("plain.csb", "Node packaged");
    for (const char* damage : {"Gadget", "Node at=here"}) {
        addFile("update/plain.csb", damage);
        restartEngine();
        // Set after the restart, so that the new engine looks in update/ first.
        files().setSearchPaths({writablePath() + "update/", writablePath()});
        EXPECT_EQ(loadLayout("plain.csb")->getName(), "packaged");
        EXPECT_EQ(takeErrors().size(), 1);
    }
}

} // namespace
} // namespace quillmora
