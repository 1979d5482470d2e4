#pragma once

#include "platform/scene/Node.h"

#include <optional>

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

    bool press(const Touch& touch);
    void move(const Touch& touch);
    void release(const Touch& touch);
    void update();
    /// False when an overscroll limit held it back.
    bool pullTo(double y);
    void springBack();
    double scrolled() const { return container.getPosition().y; }

    Node& scroller;
    const Node& container;
    std::function<void(double)> scrollTo;

    Motion motion = Motion::none;
    /// The container's y when the touch began.
    double pressedY = 0;
    /// The move events of the touch since the last one that was left out.
    int MoveCount = 0;
    /// How far the last move that was applied took the container; none before the first.
    std::optional<double> lastStep;
    /// Of the fling, in units a second, and what it loses each second.
    double GSpeed = 0;
    double speedDt = 0;
};

} // namespace quillmora
