#pragma once

#include "platform/scene/Node.h"

#include <array>

namespace quillmora {

/// How the world map follows the pointer: the land that is held stays under it, glides on when it is
/// thrown, and springs back from beyond either end. It lives in the node whose touches and update it
/// takes.
class MapDrag {
public:
    /// `scrollTo` is given each new y of the container.
    MapDrag(Node& scroller, const Node& container, std::function<void(double y)> scrollTo);

    /// The container's y at the far end of the map; at the start it is 0.
    double farEnd() const;

private:
    enum class Motion { none, pressed, dragged, flung, springing };

    bool press();
    void takeOver();
    void move(const Touch& touch);
    void release();
    void update();
    /// It gives way only a little past either end.
    void pullTo(double y);
    void springBack();
    double scrolled() const { return container.getPosition().y; }
    bool isPastAnEnd() const { return scrolled() > 0 || scrolled() < farEnd(); }

    Node& scroller;
    const Node& container;
    std::function<void(double)> scrollTo;

    Motion motion = Motion::none;
    /// The container's y when the touch began.
    double pressedY = 0;
    /// Its y in the last frames of the touch, the oldest first. A mouse reports too often and too
    /// unevenly for its last move alone to tell its speed.
    std::array<double, 6> trail{};
    /// Of the fling, in units a second, and what it loses each second. Both are negative downwards.
    double GSpeed = 0;
    double speedDt = 0;
};

} // namespace quillmora
