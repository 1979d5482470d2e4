/*
 * Moves the board one step per tick: new pieces enter at the top, then each piece that can fall
 * either continues towards its cell or is given the next one. Such a pass clears droping, and any
 * movement sets it again, so a pass without movement means that the board has settled. The
 * following tick then stops the engine and sends ENGINE_STOP, unless isSendStop keeps it idling.
 */
#include "game/view/battle/board/FallEngine.h"

#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/algorithm/AlgorithmFall.h"
#include "game/view/battle/board/BoardViews.h"
#include "platform/core/Log.h"

namespace quillmora {

FallEngine::FallEngine(ElementLayerData& board, BoardViews& views) : board(board), views(views) {
    addEventListener(BattleEvent::PAUSE, [this] { playing = false; });
    addEventListener(BattleEvent::RESUME, [this] { playing = true; });
}

void FallEngine::start(bool holdStop) {
    if (started)
        return;
    // Setting droping forces a first pass, even on a board where nothing moves.
    started = droping = true;
    isSendStop = holdStop;
    schedulerUpdate([this] { tick(); });
}

void FallEngine::stop() {
    started = false;
    unschedulerUpdate();
}

void FallEngine::tick() {
    if (!playing)
        return;
    if (droping) {
        droping = false;
        for (const ElementData* cell : board.generateForFirstLine())
            views.addWidget(*cell);
        for (ElementData* cell : board.data)
            if (cell->widget && cell->widget->canFall())
                drop(*cell);
    } else if (!isSendStop) {
        // Stopped before the event, since start does nothing while started is set and a listener
        // could not start the next fall.
        stop();
        if (const ElementData* cell = AlgorithmFall::findUnsettled(board))
            logError("the fall stopped before it had filled ({}, {})", cell->x, cell->y);
        dipatchGlobalEvent(BattleEvent::ENGINE_STOP);
    }
}

void FallEngine::drop(ElementData& cell) {
    Widget& view = views.widget(cell);
    if (view.isFalling()) {
        droping = true;
        // A piece gets its next target only once its view reports that this step is over.
        if (!view.onEnterFrame())
            return;
    }
    if (ElementData* target = AlgorithmFall::targetOf(*cell.widget, board)) {
        target->place(std::move(cell.widget));
        view.setGravity();
        droping = true;
    } else if (view.isFalling()) {
        view.reset();
        view.bubble();
    }
}

} // namespace quillmora
