#pragma once

#include "platform/render/Canvas.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// A picture stretched over the node's size, anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    /// The name of a sheet frame or of a file.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);

    /// The sprite takes the new picture's size, unless it is sliced, fitted or was given a size of its own.
    Sprite& displayFrame(SpriteFrame frame);
    Sprite& displayFrame(std::string_view picture);
    const SpriteFrame& getFrame() const { return look.frame; }
    const std::string& getPictureName() const { return look.frame.name; }

    /// Mirrors the picture, but not the children.
    Sprite& flipX(bool isFlipped = true);
    Sprite& flipY(bool isFlipped = true);
    Sprite& setBlend(Blend blend);
    Sprite& setSlice(Slice slice);
    /// Scales the picture into the size without distorting it.
    Sprite& setFit(bool isFitted = true);
    /// Drains the colour from the picture, but not from the children.
    Sprite& setGrey(bool isGrey = true);
    bool isGrey() const { return look.grey; }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;
    std::unique_ptr<Node> cloneKind() const override { return cloneSprite<Sprite>(); }

    /// Draws any frame in this sprite's manner, over a rectangle of its own coordinates.
    void drawPicture(Canvas& canvas, const DrawState& state, const SpriteFrame& frame, Rect target,
                     bool grey) const;
    /// Draws the part of the picture inside a polygon, as `Canvas::drawFan` takes it.
    void drawPart(Canvas& canvas, const DrawState& state, std::span<const Vector2D> corners) const;
    Slice getSlice() const { return look.slice; }

    template <class Kind>
    std::unique_ptr<Kind> cloneSprite() const {
        auto copy = std::make_unique<Kind>();
        static_cast<Sprite&>(*copy).look = look;
        return copy;
    }

private:
    struct Look {
        SpriteFrame frame;
        Slice slice;
        Blend blend = Blend::normal;
        bool flippedX = false;
        bool flippedY = false;
        bool fitted = false;
        bool grey = false;
    };

    Transform mirrored(const Transform& transform) const;

    Look look;
};

} // namespace quillmora
