/*
 * Draws a tutorial's dimmer as a black layer in an inverted clipping node, so that whatever stands
 * in the stencil becomes a hole in the dark. show() sets the one hole that lets touches through,
 * and claims() tests touches against that same rectangle and records whether one ends the
 * highlight. addMask() adds holes that claims() does not consult, and hide() takes them away
 * again.
 */
#include "game/event/HighlightMask.h"

#include "game/extern/NodeEx.h"
#include "game/util/Tween.h"
#include "platform/action/Actions.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/Sprite.h"

#include <utility>

namespace quillmora {
namespace {

constexpr int darkness = 200;
constexpr double frameRim = 12;
/// The main hole is drawn this much lower than it takes touches.
constexpr Vector2D holeDrop{0, 6};

/// The part of the frame's picture that stretches, measured from the picture's top left corner. The rim
/// lies round it and keeps its size.
constexpr Rect capInsets{{10, 10}, {42, 42}};

Node& addFrame(Node& parent) {
    auto& frame = parent.add<Sprite>("ui/xinshouyindaokuang02.png");
    // The insets give the stretching part as a corner and a size, while the slice wants the four
    // rims. For a picture 62 wide the right rim is 62 - 10 - 42 = 10.
    const Size picture = frame.getFrame().size;
    const auto [left, top] = capInsets.origin;
    return frame.setSlice({left, top, picture.width - left - capInsets.size.width,
                           picture.height - top - capInsets.size.height});
}

void setMaskAction(Node& node) {
    // The main frame is reused at each show(), so a pulse left from the last one must stop before
    // the scale starts again from 0.1.
    node.stopAllActions();
    node.setScale(0.1).runAction(
        sequence(scaleTo(0.3, 1), call([&node] { tween::RepeatScale(node, 1, 1.05, 1); })));
}

void placeFrame(Node& frame, Rect hole) {
    frame.setContentSize({hole.size.width + 2 * frameRim, hole.size.height + 2 * frameRim});
    setMaskAction(frame.setPosition(hole.center()));
}

} // namespace

HighlightMask::HighlightMask()
    : layerMask(add<ClippingNode>().setInverted()), layerTouch(layerMask.add<ColorLayer>(Rgba{0, 0, 0})),
      layerT(layerMask.getStencil().add<Node>()), imagek(addFrame(*this)),
      finger(add<Sprite>("ui/jiantou.png")) {
    setName("mask").setVisible(false);
    // Keeps the finger above the frames that addMask() appends later.
    finger.setName("finger").setLocalZOrder(1);
    setTouchHandler(layerTouch, [this](Vector2D point) { return claims(point); });
}

void HighlightMask::show(const step::Highlight& highlight, Vector2D corner) {
    MaskRect = {corner, highlight.hole.size};
    endsAtAnyTouch = highlight.until == step::Highlight::Until::anyTap;
    touched = false;
    setVisible(true);

    const Rect hole{corner - holeDrop, MaskRect.size};
    layerT.setPosition(hole.origin).setContentSize(hole.size);
    placeFrame(imagek, hole);
    setFinger(corner + highlight.fingerOffset, highlight.fingerTurn);

    layerTouch.setOpacity(0).stopAllActions();
    // When any touch will do, the layer stays transparent, yet claims() still holds back touches
    // outside the hole.
    if (!endsAtAnyTouch)
        layerTouch.runAction(fadeTo(0.8, darkness));
}

void HighlightMask::addMask(Rect hole) {
    Node& layerAdd = layerMask.getStencil().add<Node>(hole.size);
    // Scaling works about the anchor, so the hole is anchored and placed by its centre to grow in
    // step with its frame.
    setMaskAction(layerAdd.setAnchorPoint({0.5, 0.5}).setPosition(hole.center()));
    Node& imageAdd = addFrame(*this);
    placeFrame(imageAdd, hole);
    extras.insert(extras.end(), {&layerAdd, &imageAdd});
}

void HighlightMask::hide() {
    setVisible(false);
    // Emptying the list leaves no pointer to a removed node for the next hide().
    for (Node* extra : std::exchange(extras, {}))
        extra->removeFromParent();
}

bool HighlightMask::claims(Vector2D point) {
    const bool isInside = MaskRect.contains(point);
    // Stays set until the next show(). Under anyTap a touch outside the hole counts here and is
    // claimed as well.
    touched = touched || isInside || endsAtAnyTouch;
    return !isInside;
}

void HighlightMask::setFinger(Vector2D place, std::optional<double> turn) {
    finger.setVisible(turn.has_value()).stopAllActions();
    if (!turn)
        return;
    // The finger sways along the line it points in: by 10 vertically at 0 or 180, by 10 sideways
    // at 90 or 270.
    const bool isUpright = *turn == 0 || *turn == 180;
    finger.setRotation(*turn).setPosition(place);
    tween::RepeatMove(finger, 0.5, isUpright ? Vector2D{0, 10} : Vector2D{10, 0});
}

} // namespace quillmora
