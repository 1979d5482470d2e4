/*
 * Checks how text is broken into lines, shrunk into a box and drawn with outline and shadow.
 * linesOf tests the layout alone, as text, while inkOf and shadeOf measure rendered pixels and
 * return boxes in stage units, so the same expectations hold at every pixel scale.
 */
#include "platform/render/Label.h"

#include "platform/core/Utf8.h"
#include "support/PictureTest.h"

#include <functional>

namespace quillmora {
namespace {

class LabelTest : public PictureTest {
protected:
    /// The box around every pixel of exactly this colour, on the stage.
    Rect inkOf(Rgba color, double pixelScale = 1) {
        return inkWhere([color](Rgba pixel, Rgba) { return pixel == color; }, pixelScale);
    }

    /// The box around every pixel that is neither the background nor the letters' own colour.
    Rect shadeOf(Rgba letters, double pixelScale = 1) {
        return inkWhere([letters](Rgba pixel, Rgba ground) { return pixel != ground && pixel != letters; },
                        pixelScale);
    }

    /// Of the pixels that pass the test, given the colour of the background.
    Rect inkWhere(const std::function<bool(Rgba, Rgba)>& isInk, double pixelScale) {
        const Bitmap picture = render(pixelScale);
        const Rgba ground = picture.at(0, 0);
        // With no ink, low stays far off the stage and the box cannot pass for a real one.
        Vector2D low{1e9, 1e9};
        Vector2D high;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Bitmap rows run from the top, the stage's y from the bottom.
                if (!isInk(picture.at(x, picture.height - 1 - y), ground))
                    continue;
                low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
                // One more than the pixel's index, so that the box takes in the whole pixel.
                high = {std::max<double>(high.x, x + 1), std::max<double>(high.y, y + 1)};
            }
        }
        return {low / pixelScale, {(high.x - low.x) / pixelScale, (high.y - low.y) / pixelScale}};
    }
};

// Ends each line with a bar, so an empty line shows as two in a row. A width of 0 does not wrap.
std::string linesOf(std::string_view text, double wrapWidth) {
    std::u32string lines;
    for (const TextLayout::Line& line : layOutText(text, 30, wrapWidth).lines) {
        for (const TextLayout::Letter& letter : line.letters)
            lines += letter.code;
        lines += '|';
    }
    return encodeUtf8(lines);
}

TEST_F(LabelTest, BreaksBetweenWordsAndChineseCharacters) {
    EXPECT_EQ(linesOf("one two three", layOutText("one two", 30).size.width + 1), "one two|three|");
    EXPECT_EQ(linesOf("one\n\ntwo three", 0), "one||two three|");
    // Each character is 30 wide, so three fit into 95.
    EXPECT_EQ(linesOf("一二三四五", 95), "一二三|四五|");
    // A full stop may not begin a line, so it takes the character before it along.
    EXPECT_EQ(linesOf("一二三。四", 95), "一二|三。四|");
    // A line holds at least one letter, however narrow the width, or breaking would never end.
    EXPECT_EQ(linesOf("WWW", 1), "W|W|W|");
    EXPECT_EQ(linesOf("a\xff\xe4\xb8", 0), "a\ufffd\ufffd\ufffd|");
}

TEST_F(LabelTest, ShrinksIntoItsBoxAndSaysWhenItIsCramped) {
    Label label("A rather long title", 40);
    const double natural = label.getContentSize().width;
    label.setDimensions({natural * 0.75, 50});
    // Three quarters of the width asks for three quarters of the size, 30 of 40.
    EXPECT_NEAR(label.getFittedFontSize(), 30, 1);
    EXPECT_FALSE(label.isCramped());

    label.setContentSize({natural * 0.5, 200});
    // Half the width would ask for 20, which is smaller than the label will go.
    EXPECT_TRUE(label.isCramped());
    EXPECT_EQ(label.setWrap().getFittedFontSize(), 40);
    EXPECT_EQ(label.setWrap(false).setString("OK").getFittedFontSize(), 40);
    // The content size is the box that was set, not the room the short text takes.
    EXPECT_EQ(label.clone()->getContentSize(), (Size{natural * 0.5, 200}));
}

TEST_F(LabelTest, InkStandsWhereTheAlignmentSaysAtEveryPixelSize) {
    Label& label = scene.add<Label>("HH", 60).setTextColor(red).enableOutline(green, 4);
    label.setDimensions({300, 200}).setPosition({300, 500});
    for (const double pixelScale : {0.7, 1.0, 2.0}) {
        const Rect letters = inkOf(red, pixelScale);
        const Rect outline = inkOf(green, pixelScale);
        EXPECT_LT((letters.center() - Vector2D{300, 500}).getLength(), 2) << pixelScale;
        EXPECT_LT((outline.center() - letters.center()).getLength(), 1.5) << pixelScale;
        // An outline of 4 adds 4 above and 4 below.
        EXPECT_NEAR(outline.size.height - letters.size.height, 8, 1.5) << pixelScale;
    }
    label.setAlignment(Align::right, VerticalAlign::top);
    // The box is 300 by 200 around 300, 500, so its right edge is at 450 and its top at 600. The
    // wider tolerance at the top leaves room for the line's space above the letters.
    EXPECT_NEAR(inkOf(red).right(), 450, 6);
    EXPECT_NEAR(inkOf(red).top(), 600, 16);
}

TEST_F(LabelTest, AShadowFadesOutOverItsBlurWhereverItIsOffset) {
    for (const double pixelScale : {1.0, 2.0}) {
        Label& label = scene.add<Label>("I", 80).setTextColor(red);
        label.setPosition({300, 500});
        // Their smoothed rim, which reaches as far as the letters do.
        const Rect letters = shadeOf(red, pixelScale);
        label.enableShadow(blue, {3, -3});
        // Right and down on the screen.
        const Rect sharp = shadeOf(red, pixelScale);
        EXPECT_NEAR(sharp.right() - letters.right(), 3, 1) << pixelScale;
        EXPECT_NEAR(sharp.bottom() - letters.bottom(), -3, 1) << pixelScale;

        label.enableShadow(blue, {3, -3}, 5);
        const Rect soft = shadeOf(red, pixelScale);
        EXPECT_NEAR(soft.right() - sharp.right(), 5, 1.5) << pixelScale;
        EXPECT_NEAR(soft.bottom() - sharp.bottom(), -5, 1.5) << pixelScale;
        // The sharp shadow's top is hidden by the letters' own rim, 3 higher, so the expected edge
        // is worked out from the letters.
        EXPECT_NEAR(soft.top() - (letters.top() - 3), 5, 1.5) << pixelScale;
        label.removeFromParent();
    }
}

TEST_F(LabelTest, TextSurvivesAFullAtlas) {
    Label& label = scene.add<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    label.setPosition({320, 500});
    const Bitmap first = render();
    // Each size needs its own large glyphs, which crowd the small ones out of the atlas.
    for (int size = 390; size < 400; ++size) {
        label.setFontSize(size);
        render();
    }
    label.setFontSize(28);
    // Back at its first size, the text must match pixel for pixel, with no stale places in the
    // atlas.
    EXPECT_TRUE(render().pixels == first.pixels);
}

} // namespace
} // namespace quillmora
