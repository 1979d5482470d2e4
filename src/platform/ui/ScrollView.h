#pragma once

#include "platform/ui/Panel.h"

#include <optional>

namespace quillmora {

enum class ScrollDirection { vertical, horizontal };

/// A window on children that run on below it or to its right. They are its own children, and scrolling
/// moves them. It glides on after a drag and springs back from its ends; a drag cancels a press on a
/// button inside it.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::vertical);

    ScrollView& setDirection(ScrollDirection newDirection);

    /// How far it is scrolled from its top or left end.
    double getOffset() const { return offset; }
    double getMaxOffset() const { return std::max(0.0, contentLength() - viewLength()); }
    /// Each is kept between the ends.
    void jumpTo(double newOffset);
    void scrollTo(double newOffset);
    bool isScrolling() const { return dragging || speed != 0 || goal; }

protected:
    virtual double contentLength() const;
    /// Puts the children where the offset, which has just grown by `change`, has them. Also runs every step.
    virtual void placeChildren(double change);
    /// The finger has let go after dragging the offset on by this much.
    virtual void onRelease(double /*dragged*/) {}
    /// A scroll to a goal has ended.
    virtual void onArrive() {}

    bool isVertical() const { return direction == ScrollDirection::vertical; }
    double lengthOf(Size extent) const { return isVertical() ? extent.height : extent.width; }
    double viewLength() const { return lengthOf(getContentSize()); }
    /// Puts the node's box this far from the start of the content, and in the middle across.
    void placeAt(Node& node, double distance) const;

    void onEnter() override { placeChildren(0); }
    void onPress(TouchPhase phase) override;
    bool watchesChildren() const override { return true; }
    std::unique_ptr<Node> cloneKind() const override { return cloneScrollView<ScrollView>(); }

    template <class Kind>
    std::unique_ptr<Kind> cloneScrollView() const {
        std::unique_ptr<Kind> copy = clonePanel<Kind>();
        static_cast<ScrollView&>(*copy).setDirection(direction).offset = offset;
        return copy;
    }

private:
    void follow(const Touch& touch);
    void step();
    void glide();
    void approachGoal();
    void setOffset(double newOffset);
    double withinEnds(double value) const { return std::clamp(value, 0.0, getMaxOffset()); }
    /// What a move between two points of the window adds to the offset.
    double travel(Vector2D from, Vector2D to) const;

    ScrollDirection direction;
    double offset = 0;
    /// Of the offset, in design units a second.
    double speed = 0;
    std::optional<double> goal;
    bool dragging = false;
    double offsetAtLastStep = 0;
};

} // namespace quillmora
