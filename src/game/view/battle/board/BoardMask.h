#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Dims the board while it falls and, independently of that, keeps touches from it. It starts locked,
/// fading in from nothing.
class BoardMask final : public Node {
public:
    static constexpr double hideSeconds = 0.1;

    BoardMask();

    void fadeIn();
    void fadeOut();
    void hideAtOnce();

    bool isLocked = true;

private:
    Node& sprite;
    bool isShown = true;
};

} // namespace quillmora
