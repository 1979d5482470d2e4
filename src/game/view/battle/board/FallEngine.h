#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"
#include "platform/scene/Node.h"

namespace quillmora {

class BoardViews;

/// Lets the pieces fall cell by cell and fills the board from the top, until nothing moves. Then it
/// sends `ENGINE_STOP`.
class FallEngine final : public Node {
public:
    FallEngine(ElementLayerData& board, BoardViews& views);

    /// Changes nothing while the engine runs.
    void start(bool holdStop);
    void stop();
    bool isStarted() const { return started; }

    /// While set, a settled board keeps the engine idling and its stop is not announced.
    bool isSendStop = false;

private:
    void tick();
    void drop(ElementData& cell);

    ElementLayerData& board;
    BoardViews& views;
    bool started = false;
    bool playing = true;
    /// Whether anything fell in the last tick that looked.
    bool droping = false;
};

} // namespace quillmora
