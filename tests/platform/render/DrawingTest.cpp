/*
 * Draws small scenes and compares single pixels, counts of pixels or the number of draw calls.
 * Most pixel tests use a square picture of 40 by 40 with red and green above blue and white, so
 * that one sample in each quarter shows how it was turned, cut or tinted. place puts it at 100,
 * 100 in an emptied scene, and quarters samples it there.
 */
#include "platform/render/ClippingNode.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "support/PictureTest.h"

namespace quillmora {
namespace {

using Colors = std::vector<Rgba>;

class DrawingTest : public PictureTest {
protected:
    /// The four quarters of a picture that stands at 100, 100, in reading order.
    Colors quarters() { return colorsAt({{90, 110}, {110, 110}, {90, 90}, {110, 90}}); }

    // Clears the scene first, so references from an earlier call are no longer valid.
    template <class Kind, class... Args>
    Kind& place(Args... args) {
        scene.removeAllChildren();
        Kind& node = scene.add<Kind>(addQuarters(), args...);
        node.setPosition({100, 100});
        return node;
    }
};

TEST_F(DrawingTest, SpriteIsFlippedTurnedAndTinted) {
    Sprite& sprite = place<Sprite>();
    EXPECT_EQ(quarters(), (Colors{red, green, blue, white}));
    sprite.flipX();
    EXPECT_EQ(quarters(), (Colors{green, red, white, blue}));
    sprite.flipX(false).flipY();
    EXPECT_EQ(quarters(), (Colors{blue, white, red, green}));
    sprite.flipY(false).setRotation(90);
    // A quarter turn clockwise: the lower left quarter comes to the upper left.
    EXPECT_EQ(quarters(), (Colors{blue, red, white, green}));
    scene.setColor(red).setOpacity(128);
    // The scene's tint reaches its children and multiplies: red and white keep half their red,
    // blue and green keep nothing.
    EXPECT_EQ(quarters(), (Colors{black, {128, 0, 0}, {128, 0, 0}, black}));
}

TEST_F(DrawingTest, AdditiveLightAddsAndADisabledButtonIsGrey) {
    place<Sprite>().setBlend(Blend::additive);
    scene.add<ColorLayer>(blue).setLocalZOrder(-1);
    // The layer lies behind the sprite. Sums stop at 255, so blue on blue stays blue.
    EXPECT_EQ(quarters(), (Colors{{255, 0, 255}, {0, 255, 255}, blue, white}));

    place<Button>().setButtonEnabled(false);
    // The three greys weigh red, green and blue differently and add up to 255, which is why white
    // stays white.
    EXPECT_EQ(quarters(), (Colors{{77, 77, 77}, {150, 150, 150}, {28, 28, 28}, white}));
}

TEST_F(DrawingTest, StretchedEdgesHaveNoDarkFringe) {
    Bitmap dot(3, 3);
    dot.at(1, 1) = white;
    dot.save(writablePath() + "dot.png");
    scene.add<ColorLayer>(white);
    scene.add<Sprite>("dot.png").setScale(50).setPosition({100, 100});
    // The dot covers 25 to 175, its white middle 75 to 125. Both samples lie on that border, where
    // the filter mixes in clear pixels, whose own colour must not show.
    for (const Rgba color : colorsAt({{75, 100}, {125, 125}}))
        EXPECT_GE(color.r, 254);
}

TEST_F(DrawingTest, SlicesKeepTheRimAndFittingKeepsTheShape) {
    Sprite& sprite = place<Sprite>();
    sprite.setSlice({.left = 25, .top = 25}).setAnchorPoint({}).setContentSize({200, 200});
    // The rim of 25 holds the seam at 20, so the seam stays 20 from the left and top edges; plain
    // stretching would move it to 100.
    EXPECT_EQ(colorsAt({{118, 282}, {122, 282}, {118, 278}, {122, 278}}), (Colors{red, green, blue, white}));
    sprite.setSlice({}).setFit().setContentSize({200, 100});
    // Fitted into 200 by 100, the square is 100 wide and centred, from 150 to 250.
    EXPECT_EQ(colorsAt({{145, 190}, {155, 190}, {245, 110}, {255, 110}}), (Colors{black, red, white, black}));
}

TEST_F(DrawingTest, ProgressShowsItsShare) {
    using enum ProgressTimer::Sweep;
    const std::tuple<ProgressTimer::Sweep, double, Colors> cases[] = {
        {clockwise, 0, {black, black, black, black}},   {clockwise, 25, {black, green, black, black}},
        {clockwise, 75, {black, green, blue, white}},   {clockwise, 100, {red, green, blue, white}},
        {anticlockwise, 50, {red, black, blue, black}}, {upwards, 50, {black, black, blue, white}},
        {leftwards, 50, {black, green, black, white}},
    };
    for (const auto& [sweep, percent, expected] : cases) {
        place<ProgressTimer>(sweep).setPercentage(percent);
        EXPECT_EQ(quarters(), expected) << static_cast<int>(sweep) << " at " << percent;
    }
    LoadingBar& bar = place<LoadingBar>().setPercent(50);
    EXPECT_EQ(quarters(), (Colors{red, black, blue, black}));
    bar.setSlice({.left = 5, .right = 5});
    // A plain bar is cut off at its share, but a sliced one is squeezed into it: the whole picture
    // now lies between 80 and 100, with its green end at 98.
    EXPECT_EQ(colorsAt({{82, 110}, {98, 110}, {102, 110}}), (Colors{red, green, black}));
}

TEST_F(DrawingTest, NestedClipsShowOnlyWhatTheyShare) {
    Node& outer = scene.add<ClippingNode>(Size{100, 100}).setPosition({100, 100});
    outer.add<ClippingNode>(Size{100, 100})
        .setPosition({50, 50})
        .add<ColorLayer>(red)
        .setPosition({-99, -99});
    scene.add<ColorLayer>(green, Size{10, 10});
    // The clips cover 100 to 200 and 150 to 250, so they share 150 to 200. The green square is
    // outside both nodes and is not clipped.
    EXPECT_EQ(colorsAt({{150, 150}, {199, 199}, {149, 160}, {200, 160}, {5, 5}}),
              (Colors{red, red, black, black, green}));
}

TEST_F(DrawingTest, InvertedClipDimsEverythingButItsHolesExactlyOnce) {
    scene.add<ColorLayer>(white);
    ClippingNode& mask = scene.add<ClippingNode>().setInverted();
    mask.add<ColorLayer>(Rgba{0, 0, 0, 200});
    // The fractions put the edges between pixels, where a hole could leave pixels half dimmed.
    mask.getStencil().add<ColorLayer>(red, Size{100, 100}).setPosition({100.3, 100.5});
    mask.getStencil().add<ColorLayer>(red, Size{100, 100}).setPosition({150.3, 150.5});

    const Bitmap picture = render(0.75);
    const auto lit = std::ranges::count(picture.pixels, white);
    // Two squares less their overlap of 50 by 50, scaled on both axes.
    EXPECT_NEAR(lit, (2 * 100 * 100 - 50 * 50) * 0.75 * 0.75, 200);
    // White under black at 200 leaves 55. Pixels dimmed twice or in part would be missing from
    // this count.
    EXPECT_EQ(std::ranges::count(picture.pixels, Rgba{55, 55, 55}), std::ssize(picture.pixels) - lit);
}

TEST_F(DrawingTest, ChangeOfSceneFadesThroughBlack) {
    scene.add<ColorLayer>(white);
    director().replaceScene(std::make_unique<Node>(), 1);
    run(0.25);
    // The old scene fades out in the first half second, so a quarter second is halfway.
    EXPECT_NEAR(colorsAt({{5, 5}})[0].r, 128, 2);
}

TEST_F(DrawingTest, OneTextureIsOneDrawCallAndWhatIsOutOfSightCostsNothing) {
    const std::string picture = addQuarters();
    for (int i = 0; i < 10; ++i)
        scene.add<Sprite>(picture)
            .setBlend(i % 2 ? Blend::additive : Blend::normal)
            .setPosition({i * 50, 50});
    // Reaches only to -10, so its second texture must not cost a call.
    scene.add<Sprite>(addQuarters("other.png")).setPosition({-30, 50});
    scene.add<Sprite>(picture);
    scene.add<Label>("Moves", 30).enableOutline(black).setPosition({100, 100});
    scene.add<Label>("步数", 40).setPosition({100, 200});

    Canvas canvas(stageSize());
    drawStage(canvas);
    // One call for the picture, whatever the blend, and one for both labels.
    EXPECT_EQ(canvas.drawCalls(), 2);
}

TEST_F(DrawingTest, AShapeJoinsAnEarlierDrawCallOnlyWhereThatCannotShow) {
    const std::string picture = addQuarters();
    const auto drawCalls = [] {
        Canvas canvas(stageSize());
        drawStage(canvas);
        return canvas.drawCalls();
    };
    for (const double x : {100, 200, 300}) {
        scene.add<Sprite>(picture).setPosition({x, 100});
        scene.add<ColorLayer>(black, Size{10, 10}).setPosition({x, 100});
    }
    // Each sprite is clear of the squares before it, so all sprites share one call and all squares
    // the next.
    EXPECT_EQ(drawCalls(), 2);
    for (const Rgba color : colorsAt({{105, 105}, {205, 105}, {305, 105}}))
        EXPECT_EQ(color, black);

    scene.add<Sprite>(picture).setPosition({100, 100});
    // This sprite covers the first square and has to be drawn after it, in a call of its own.
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_NE(colorsAt({{105, 105}})[0], black);

    // Clear of each square, though not of the room around them both.
    scene.removeAllChildren();
    scene.add<Sprite>(picture).setPosition({200, 100});
    for (const double x : {100, 300})
        scene.add<ColorLayer>(black, Size{10, 10}).setPosition({x, 100});
    scene.add<Sprite>(picture).setPosition({200, 100});
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(colorsAt({{105, 105}, {205, 105}, {305, 105}}), (Colors{black, green, black}));
}

TEST_F(DrawingTest, APictureThatTheCardRefusesIsLoggedOnceAndTheRestIsDrawn) {
    scene.add<ColorLayer>(green, Size{10, 10});
    const SpriteFrame tooWide{.texture = std::make_shared<Texture>(Size{100'000, 1}), .size = {10, 10}};
    scene.add<Sprite>(tooWide).setPosition({100, 100});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(colorsAt({{5, 5}}), Colors{green}) << frame;
        // As a glyph page does when it gains a letter.
        tooWide.texture->paste(Bitmap(1, 1), 0, 0);
    }
    // The picture changed after each frame, yet the failure is reported only once.
    const std::vector<std::string> logged = takeErrors();
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_NE(logged[0].find("cannot make a texture"), std::string::npos) << logged[0];
}

TEST_F(DrawingTest, AFrameOfASheetTurnsGreyByItself) {
    addFile("quarters.plist",
            "sheet size=40,40\n  frame green rect=20,0,20,20\n  frame blue rect=0,20,20,20\n");
    textureCache().addSpriteFrames("quarters.plist", addQuarters());
    scene.add<Sprite>("green").setGrey(true).setPosition({100, 100});
    scene.add<Sprite>("green").setPosition({200, 100});
    scene.add<Sprite>("blue").setGrey(true).setPosition({300, 100});
    // The same frame appears grey and coloured at once, so greying must not alter the shared
    // sheet.
    EXPECT_EQ(colorsAt({{100, 100}, {200, 100}, {300, 100}}), (Colors{greyed(green), green, greyed(blue)}));
}

} // namespace
} // namespace quillmora
