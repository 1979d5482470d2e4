/*
 * Compares rendered pictures to check that shadows set through a list of child paths look the same
 * as a shadow set directly.
 */
#include "game/util/LabelStyle.h"

#include "support/PictureTest.h"

namespace quillmora {
namespace {

using LabelStyleTest = PictureTest;

TEST_F(LabelStyleTest, TheLabelsOfANodeSkipThePathsThatLeadToNoLabel) {
    Label& alone = scene.add<Label>("Aa", 60);
    alone.setPosition({200, 500});
    const Bitmap bare = render();
    Color::setLableShadow(alone);
    const Bitmap styled = render();
    // Without a visible shadow the last comparison would prove nothing.
    ASSERT_FALSE(styled.pixels == bare.pixels);
    alone.removeFromParent();

    Node& panel = scene.add<Node>();
    panel.add<Node>().setName("plain");
    panel.add<Label>("Aa", 60).setName("title").setPosition({200, 500});
    // The real label comes last, so stopping at a path without one would show.
    Color::setLableShadows(panel, {"missing", "plain", "plain/missing", "title"});
    EXPECT_TRUE(render().pixels == styled.pixels);
}

} // namespace
} // namespace quillmora
