#pragma once

#include "game/view/battle/element/Widget.h"

namespace quillmora {

/// The piece-eater: after every line it jumps onto one colour piece, which counts for nothing.
class PacMan final : public Widget {
public:
    using Widget::Widget;

    /// Takes the target cell at once, and leaves its own empty. `prey` is the view that stands there.
    void pacmanAction(ElementData& target, Widget* prey, Callback onEaten);
};

} // namespace quillmora
