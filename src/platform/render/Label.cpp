/*
 * Lays text out in lines, shrinks it until it fits its box, and draws it letter by letter from the
 * shared atlas. Setters that change the text's measure go through arrange(), which renews the
 * layout and the content size; colour, outline, shadow and alignment are only read when drawing.
 * Each frame, draw() makes up to three passes over the same layout, and drawLetters() turns its
 * units into the pixels of the atlas.
 */
#include "platform/render/Label.h"

#include "platform/render/Canvas.h"
#include "platform/render/GlyphAtlas.h"

namespace quillmora {
namespace {

constexpr double smallestFontSize = 10;
constexpr double largestRaster = 400;

/// Text that is scaled is rasterised at one of a few zooms, or a pop-in would fill the atlas.
double zoomFor(const Transform& transform) {
    // The longer axis decides, and the pen's transform makes up the difference: at scale 1.1 the
    // letters are rasterised at zoom 1 and stretched by 1.1.
    const double scale = std::max(transform.xAxis.getLength(), transform.yAxis.getLength());
    return scale < 0.6 ? 0.5 : scale < 1.25 ? 1 : scale < 1.7 ? 1.5 : 2;
}

/// From 0 for left or top to 1 for right or bottom.
template <class Alignment>
double shareOf(Alignment alignment) {
    // This counts on enumerators numbered 0, 1 and 2, so that the centre gives 0.5.
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

Label::Label(std::string text, double fontSize) : text(std::move(text)), style{.fontSize = fontSize} {
    setAnchorPoint({0.5, 0.5});
    arrange();
}

Label& Label::setString(std::string_view newText) {
    if (text == newText)
        return *this;
    text = newText;
    return arrange();
}

Label& Label::setFontSize(double size) {
    style.fontSize = size;
    return arrange();
}

Label& Label::setTextColor(Rgba color) {
    style.color = color;
    return *this;
}

Label& Label::setGrey(bool isGrey) {
    style.grey = isGrey;
    return *this;
}

Label& Label::enableOutline(Rgba color, double width) {
    style.outlineColor = color;
    style.outlineWidth = std::max(0.0, width);
    return *this;
}

Label& Label::enableShadow(Rgba color, Vector2D offset, double blur) {
    style.shadowColor = color;
    style.shadowOffset = offset;
    style.shadowBlur = std::max(0.0, blur);
    return *this;
}

Label& Label::setAlignment(Align across, VerticalAlign upright) {
    style.align = across;
    style.verticalAlign = upright;
    return *this;
}

Label& Label::setDimensions(Size box) {
    style.box = box;
    return arrange();
}

Label& Label::setWrap(bool isWrapped) {
    style.wrapped = isWrapped;
    return arrange();
}

bool Label::isCramped() const {
    // A label set at 18 and drawn at 18 is not cramped by its size, but one set at 28 and drawn at
    // 21 is.
    return !fitsBox() || layout.fontSize < std::min(style.fontSize, legibleFontSize);
}

Label& Label::arrange() {
    const double wrapWidth = style.wrapped ? style.box.width : 0;
    // Each arrangement starts from the full size, so a label that had shrunk grows back when its
    // text gets shorter.
    layout = layOutText(text, style.fontSize, wrapWidth);
    // The size is tested before the step, so 10.5 can still drop to 9.5. Text that does not fit
    // even then stays larger than its box.
    while (!fitsBox() && layout.fontSize > smallestFontSize)
        layout = layOutText(text, layout.fontSize - 1, wrapWidth);
    setContentSize(wantedSize());
    return *this;
}

bool Label::fitsBox() const {
    // The air above the first line and below the last may stand outside.
    const double inkHeight = layout.size.height - (layout.lineHeight() - layout.fontSize);
    const Size room = wantedSize();
    // A word that had to be split counts as not fitting, so wrapped text shrinks before it breaks
    // a word. The small allowance takes up rounding in the heights.
    return !layout.splitsWord && layout.size.width <= room.width && inkHeight <= room.height + 1e-6;
}

Size Label::wantedSize() const {
    return {style.box.width > 0 ? style.box.width : layout.size.width,
            style.box.height > 0 ? style.box.height : layout.size.height};
}

void Label::onResize() {
    // arrange() sets the size to wantedSize() itself, and this test keeps that from starting
    // another arrangement. Any other size becomes the new box.
    if (getContentSize() != wantedSize())
        setDimensions(getContentSize());
}

Vector2D Label::lineStart(std::size_t index) const {
    const Size room = getContentSize();
    // In a room 100 high, text 40 high has its top at 100, 70 or 40 for top, centre and bottom.
    const double top = room.height - (room.height - layout.size.height) * shareOf(style.verticalAlign);
    return {(room.width - layout.lines[index].width) * shareOf(style.align),
            top - layout.lineHeight() * static_cast<double>(index) - layout.ascent()};
}

void Label::draw(Canvas& canvas, const DrawState& state) {
    // A rim of one font size allows for ink outside the content box. A label out of sight returns
    // before it asks the atlas for letters.
    const Vector2D rim{layout.fontSize, layout.fontSize};
    const Rect reach{rim * -1, {getContentSize().width + 2 * rim.x, getContentSize().height + 2 * rim.y}};
    if (!state.transform.bounds(reach).intersects(canvas.visibleArea()))
        return;
    if (style.shadowColor)
        drawLetters(canvas, state, *style.shadowColor, style.outlineWidth, style.shadowOffset,
                    style.shadowBlur);
    // The outline is a swollen copy of the whole text, laid down before the letters so that no
    // outline covers a neighbouring letter.
    if (style.outlineWidth > 0)
        drawLetters(canvas, state, style.outlineColor, style.outlineWidth, {}, 0);
    drawLetters(canvas, state, style.color, 0, {}, 0);
}

void Label::drawLetters(Canvas& canvas, const DrawState& state, Rgba color, double swelling, Vector2D offset,
                        double blur) const {
    const double pixelScale = canvas.getPixelScale();
    // Pixels to a unit. At font size 150, pixel scale 2 and zoom 2, the cap lowers 4 to about
    // 2.67, so that the letter is rasterised at 400 pixels and not 600.
    const double density = std::min(pixelScale * zoomFor(state.transform), largestRaster / layout.fontSize);
    const bool unscaled = state.transform.yAxis == Vector2D{0, 1};
    const Paint paint{(style.grey ? greyed(color) : color) * state.tint};
    GlyphAtlas& atlas = glyphAtlas();
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        Vector2D start = state.transform.apply(lineStart(index) + offset);
        // A baseline between two rows of pixels would blur every horizontal stroke.
        if (unscaled)
            start.y = std::round(start.y * pixelScale) / pixelScale;
        // A glyph's box is in pixels, and this brings it back to units: at density 2 a box 60 wide
        // covers 30.
        Transform pen{state.transform.xAxis / density, state.transform.yAxis / density};
        for (const TextLayout::Letter& letter : layout.lines[index].letters) {
            const auto& glyph =
                atlas.glyph(letter.code, layout.fontSize * density, swelling * density, blur * density);
            pen.origin = start + state.transform.xAxis * letter.x;
            if (glyph.page)
                canvas.drawQuad(glyph.page, glyph.area, pen, glyph.box, paint);
        }
    }
}

std::unique_ptr<Node> Label::cloneKind() const {
    auto copy = std::make_unique<Label>();
    copy->text = text;
    copy->style = style;
    // The text and style were set without their setters, so the layout and content size are still
    // those of an empty label.
    copy->arrange();
    return copy;
}

} // namespace quillmora
