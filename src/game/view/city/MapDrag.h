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
    bool press(const Touch& touch);
    void move(const Touch& touch);
    void release(const Touch& touch);
    void update();
    /// Moves the container by the finger's travel since the touch began, as the point `q` in the
    /// container's own space tells it, within the overscroll limits.
    void onContainerTouchMove(Vector2D q);
    /// Starts the spring back when the map stands past either end.
    void onContainerTouchEnd();
    /// In the container's own space, when that holds it.
    std::optional<Vector2D> onContainer(const Touch& touch) const;
    double scrolled() const { return container.getPosition().y; }

    Node& scroller;
    const Node& container;
    std::function<void(double)> scrollTo;

    /// The points of the touch in the container's space, each as the container stood at its moment.
    Vector2D beginPoint;
    /// Of the last move that was applied; none before the first.
    std::optional<Vector2D> movePoint;
    Vector2D endPoint;
    /// The move events of the touch since the last one that was left out.
    int MoveCount = 0;
    /// The touch has strayed too far to be a tap, and is the map's alone.
    bool isTaken = false;
    /// Of the fling, in units a second, and what it loses each second. A new touch turns it off.
    std::optional<double> GSpeed;
    double speedDt = 0;
    bool InertiaMove = false;
    /// Where the spring back started and where it ends, and how long it has run.
    std::optional<double> springFrom;
    double springTo = 0;
    double frameTimeCount = 0;
};

} // namespace quillmora
