#include "game/view/battle/board/BoardHint.h"

#include "game/view/battle/board/BoardViews.h"

namespace quillmora {
namespace {

constexpr double hintSeconds = 3;
constexpr double squashGapSeconds = 0.3;

} // namespace

void BoardHint::startTips(const Cells& line) {
    stopTips();
    // The pieces, wherever they go: a hint found while the board still falls squashes those that are
    // left of it.
    std::vector<Weak<Widget>> pieces;
    for (const ElementData* cell : line)
        if (cell->widget)
            pieces.emplace_back(views.widget(*cell));
    delayBubble = schedule([pieces] { show(pieces); }, hintSeconds);
}

void BoardHint::show(const std::vector<Weak<Widget>>& pieces) {
    double wait = 0;
    for (const Weak<Widget>& piece : pieces) {
        wait += squashGapSeconds;
        if (Widget* view = piece.get())
            view->performWithDelay([view] { view->bubble(); }, wait);
    }
}

} // namespace quillmora
