#pragma once

#include "platform/core/Vector2D.h"

#include <functional>

namespace quillmora {

enum class TouchPhase { began, moved, ended, cancelled };

/// The one finger on the screen, in window coordinates.
struct Touch {
    Vector2D location;
    Vector2D previous;
    Vector2D start;

    Vector2D delta() const { return location - previous; }
};

/// Every handler is optional. Only a listener that claimed a touch hears the rest of it.
struct TouchListener {
    using Handler = std::function<void(const Touch&)>;

    /// Offered every touch, wherever it begins; true claims it. Absent: claims them all.
    std::function<bool(const Touch&)> began;
    Handler moved;
    Handler ended;
    Handler cancelled;
    /// A claimed touch is offered to nothing drawn below.
    bool swallows = true;
    /// Is offered a touch even when a node inside this one swallowed it, as a list of buttons must be.
    bool watchesChildren = false;
};

} // namespace quillmora
