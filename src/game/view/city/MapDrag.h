#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// How the world map follows the finger: the drag, a short fling, and the spring back from beyond
/// either end. It lives in the node whose touches and update it takes.
class MapDrag {
public:
    /// `scrollTo` is given each new y of the container.
    MapDrag(Node& scroller, const Node& container, std::function<void(double y)> scrollTo);

    /// The container's y at the far end of the map; at the start it is 0.
    double farEnd() const;

private:
    enum class Motion { none, pressed, dragged, flung, springing };

    bool press();
    void move(const Touch& touch);
    void release(const Touch& touch);
    void update();
    /// False when the overscroll limit held it back.
    bool pullTo(double y);
    void springBack();
    double scrolled() const { return container.getPosition().y; }

    Node& scroller;
    const Node& container;
    std::function<void(double)> scrollTo;

    Motion motion = Motion::none;
    /// The container's y when the touch began.
    double pressedY = 0;
    int MoveCount = 0;
    double lastStep = 0;
    /// Of the fling, in units a second, and what it loses each second. Both are negative downwards.
    double GSpeed = 0;
    double speedDt = 0;
};

} // namespace quillmora
