#include "game/view/battle/board/BoardHint.h"

#include "game/view/battle/board/BoardViews.h"

namespace quillmora {
namespace {

constexpr double hintSeconds = 3;
constexpr double squashGapSeconds = 0.3;

} // namespace

void BoardHint::startTips(const Cells& line) {
    stopTips();
    delayBubble = schedule([this, line] { show(line); }, hintSeconds);
}

void BoardHint::show(const Cells& line) {
    double wait = 0;
    for (const ElementData* cell : line) {
        wait += squashGapSeconds;
        Widget& view = views.widget(*cell);
        view.performWithDelay([&view] { view.bubble(); }, wait);
    }
}

} // namespace quillmora
