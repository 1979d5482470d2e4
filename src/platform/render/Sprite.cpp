/*
 * Turns a sprite's stored look into calls on the canvas. The setters only change that look, and
 * every drawing reads it afresh, so a change shows the next time the sprite is drawn. Only a new
 * frame may also resize the node. Drawing goes through `drawPicture` for whole frames or
 * `drawPart` for polygons, and both mirror the transform first.
 */
#include "platform/render/Sprite.h"

#include "platform/render/TextureCache.h"

namespace quillmora {

Sprite::Sprite() {
    setAnchorPoint({0.5, 0.5});
}

Sprite::Sprite(std::string_view picture) : Sprite(textureCache().frame(picture)) {}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    displayFrame(std::move(frame));
}

Sprite& Sprite::displayFrame(SpriteFrame frame) {
    // Compared with the old frame, so this must come before that is replaced. A 64x64 box around a
    // 64x64 frame follows the next picture; one set to 100x64 stays.
    const bool keepsBox = look.fitted || look.slice != Slice{} || getContentSize() != look.frame.size;
    look.frame = std::move(frame);
    // A box without a size takes the frame's even when the sprite is sliced or fitted.
    if (!keepsBox || getContentSize() == Size{})
        setContentSize(look.frame.size);
    return *this;
}

Sprite& Sprite::displayFrame(std::string_view picture) {
    return displayFrame(textureCache().frame(picture));
}

Sprite& Sprite::flipX(bool isFlipped) {
    look.flippedX = isFlipped;
    return *this;
}

Sprite& Sprite::flipY(bool isFlipped) {
    look.flippedY = isFlipped;
    return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
    look.blend = blend;
    return *this;
}

Sprite& Sprite::setSlice(Slice slice) {
    look.slice = slice;
    return *this;
}

Sprite& Sprite::setFit(bool isFitted) {
    look.fitted = isFitted;
    return *this;
}

Sprite& Sprite::setGrey(bool isGrey) {
    look.grey = isGrey;
    return *this;
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    drawPicture(canvas, state, look.frame, {{}, getContentSize()}, look.grey);
}

void Sprite::drawPicture(Canvas& canvas, const DrawState& state, const SpriteFrame& frame, Rect target,
                         bool grey) const {
    if (!frame)
        return;
    if (look.fitted)
        target = fitInto(target, frame.size);
    // Mirrors about the node's own box, even when `target` is another rectangle.
    const Transform transform = mirrored(state.transform);
    const Paint paint{state.tint, look.blend, grey};
    if (look.slice == Slice{})
        canvas.drawFrame(frame, transform, target, paint);
    else
        canvas.drawSliced(frame, look.slice, transform, target, paint);
}

// Slice and fit play no part here: the frame is laid over the whole box.
void Sprite::drawPart(Canvas& canvas, const DrawState& state, std::span<const Vector2D> corners) const {
    canvas.drawFan(look.frame, corners, mirrored(state.transform), {{}, getContentSize()},
                   {state.tint, look.blend, look.grey});
}

Transform Sprite::mirrored(const Transform& transform) const {
    if (!look.flippedX && !look.flippedY)
        return transform;
    // The shift brings the mirrored picture back over the box: with a width of 100, x = 30 lands
    // on 100 - 30 = 70.
    return transform * Transform{{look.flippedX ? -1 : 1, 0},
                                 {0, look.flippedY ? -1 : 1},
                                 getContentSize().at({look.flippedX, look.flippedY})};
}

} // namespace quillmora
