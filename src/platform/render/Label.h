#pragma once

#include "platform/render/TextLayout.h"
#include "platform/scene/Node.h"

#include <optional>

namespace quillmora {

/// UTF-8 text in the game's font, anchored at its centre. It is as large as its text until it is given
/// a box; then it shrinks until it fits that.
class Label : public Node {
public:
    /// The smallest font size that reads well on a phone.
    static constexpr double legibleFontSize = 22;

    explicit Label(std::string text = {}, double fontSize = 28);

    const std::string& getString() const { return text; }
    Label& setString(std::string_view newText);
    Label& setString(int number) { return setString(std::to_string(number)); }

    double getFontSize() const { return style.fontSize; }
    Label& setFontSize(double size);
    /// Of the letters alone; `setColor` tints the outline and the children too.
    Rgba getTextColor() const { return style.color; }
    Label& setTextColor(Rgba color);
    /// Drains the colour from the letters and their outline.
    Label& setGrey(bool isGrey = true);
    /// A width of 0 takes it away.
    Label& enableOutline(Rgba color, double width = 2);
    /// The blur is the radius in units over which the shadow fades out.
    Label& enableShadow(Rgba color = {0, 0, 0, 110}, Vector2D offset = {0, -3}, double blur = 0);
    Label& setAlignment(Align across, VerticalAlign upright = VerticalAlign::center);
    Size getDimensions() const { return style.box; }
    /// A side of 0 follows the text, so {400, 0} with `setWrap` grows downwards without shrinking.
    Label& setDimensions(Size box);
    Label& setWrap(bool isWrapped = true);

    /// The size that the text is drawn at, after shrinking.
    double getFittedFontSize() const { return layout.fontSize; }
    Size getTextSize() const { return layout.size; }
    /// The text does not fit its box, or had to shrink below a legible size for it.
    bool isCramped() const;

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    void onResize() override;
    std::unique_ptr<Node> cloneKind() const override;

private:
    struct Style {
        double fontSize = 0;
        Rgba color;
        Rgba outlineColor;
        double outlineWidth = 0;
        std::optional<Rgba> shadowColor;
        Vector2D shadowOffset;
        double shadowBlur = 0;
        Align align = Align::center;
        VerticalAlign verticalAlign = VerticalAlign::center;
        Size box;
        bool wrapped = false;
        bool grey = false;
    };

    Label& arrange();
    bool fitsBox() const;
    Size wantedSize() const;
    Vector2D lineStart(std::size_t index) const;
    void drawLetters(Canvas& canvas, const DrawState& state, Rgba color, double swelling, Vector2D offset,
                     double blur) const;

    std::string text;
    Style style;
    TextLayout layout;
};

} // namespace quillmora
