/*
 * Builds each removal as a sequence of delays and calls, and counts the sequences that are
 * running. A line deletes its cells in order and then starts its blast as a second sequence, which
 * goes outwards ring by ring. The brush and the same-colour tool may start a blast beside their
 * own sequence in the same way. All of them pass through run, whose two counters hold back the
 * completion events until the last sequence has ended.
 */
#include "game/view/battle/board/EliminateWidget.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "game/view/battle/BattleEvent.h"
#include "platform/action/Actions.h"

namespace quillmora {
namespace {

constexpr double ringSeconds = 0.25;
constexpr double sweepSeconds = 0.05;

bool holdsExplosive(const ElementData* cell) {
    // The piece may already be gone from the cell, so it is tested before its type is read.
    return cell->widget && cell->widget->eliminate.type == GoodsType::explosive;
}

/// By their distance in straight steps.
std::map<int, Cells> ringsAround(const ElementData& center, const Cells& cells) {
    // The map's order puts the nearest ring first. Around (3, 3), the cell (4, 5) lies in ring 1 +
    // 2 = 3 and the centre itself in ring 0. A distance without cells has no entry and so costs no
    // pause.
    std::map<int, Cells> rings;
    for (ElementData* cell : cells)
        rings[std::abs(cell->x - center.x) + std::abs(cell->y - center.y)].push_back(cell);
    return rings;
}

} // namespace

void EliminateWidget::startEliminate(const Cells& pathArr, const Cells& bombPath,
                                     const TriggerList& triggerList) {
    std::vector<TimedAction> steps{delay(Config::DELETE_WIDGET_INTERVAL)};
    for (ElementData* cell : pathArr) {
        // The steps run after this call has returned, so the hits are copied into them rather than
        // referred to.
        const auto entry = triggerList.find(cell);
        const auto hits = entry == triggerList.end() ? std::vector<Hit>() : entry->second;
        steps.push_back(call([this, cell, hits] { deleteWidget(*cell, hits); }));
        steps.push_back(delay(Config::DELETE_WIDGET_INTERVAL));
    }
    // The blast starts before run's closing step counts this sequence down, so a lone line takes
    // running through 1, 2, 1 without touching 0 in between. The line then ends silently, because
    // the blast announces the end for both.
    if (!bombPath.empty())
        steps.push_back(call([this, bombPath, pathArr] { delSkillReady(bombPath, pathArr); }));
    run(std::move(steps), bombPath.empty() ? Ending::announced : Ending::silent);
}

void EliminateWidget::deleteWidget(ElementData& cell, const std::vector<Hit>& hits) {
    demolisher.deleteWidgetOne(cell);
    for (const Hit& hit : hits)
        demolisher.deleteAroundOne(hit);
}

void EliminateWidget::delSkillReady(const Cells& bombPath, const Cells& pathArr) {
    std::vector<TimedAction> steps;
    // Without a path, bombPath must hold at least one cell, or at(0) throws.
    const ElementData* center = pathArr.empty() ? bombPath.at(0) : pathArr.back();
    if (const auto keg = std::ranges::find_if(bombPath, holdsExplosive); keg != bombPath.end()) {
        center = *keg;
        // A keg delays the first ring: three rings go off at 0.25, 0.5 and 0.75 seconds and the
        // sequence ends at 1.0, against 0, 0.25, 0.5 and 0.75 without one.
        steps.push_back(delay(ringSeconds));
    }
    for (const auto& entry : ringsAround(*center, bombPath)) {
        steps.push_back(call([this, ring = entry.second, bombPath] { blastRing(ring, bombPath); }));
        steps.push_back(delay(ringSeconds));
    }
    run(std::move(steps), Ending::announced);
}

void EliminateWidget::blastRing(const Cells& ring, const Cells& bombPath) {
    audio().playSound(Sound::SOUND_BOMB);
    for (ElementData* cell : ring)
        demolisher.deleteSkillWidget(*cell, bombPath);
}

void EliminateWidget::brush(ElementData& cell, const Cells& bombPath) {
    // This empty sequence makes the brush count as running, so that onToolRemoved follows even if
    // the hit starts nothing else. A blast started below keeps the count above 0 and takes over
    // the ending. The cell must hold a piece.
    run({delay(0)}, Ending::silent);
    if (!cell.widget->isColour())
        demolisher.deleteAroundOne({&cell});
    else if (demolisher.deleteWidgetOne(cell) && !bombPath.empty())
        delSkillReady(bombPath);
}

void EliminateWidget::sweep(const Cells& cells, const Cells& bombPath) {
    if (!bombPath.empty())
        delSkillReady(bombPath);
    std::vector<TimedAction> steps;
    for (ElementData* cell : cells) {
        // Three pieces go at 0.05, 0.1 and 0.15 seconds, beside the blast and not after it.
        steps.push_back(delay(sweepSeconds));
        steps.push_back(call([this, cell] { demolisher.deleteWidgetOne(*cell); }));
    }
    run(std::move(steps), Ending::silent);
}

void EliminateWidget::run(std::vector<TimedAction> steps, Ending ending) {
    ++running;
    steps.push_back(call([this, ending] {
        --running;
        // Counted even while others run: if a blast ends at 0.25 seconds and a sweep of ten pieces
        // at 0.5, the completion waits at 1 and the silent sweep sends it.
        if (ending == Ending::announced)
            ++completions;
        if (isBusy())
            return;
        if (completions == 0 && onToolRemoved)
            onToolRemoved();
        for (; completions > 0; --completions)
            dipatchGlobalEvent(BattleEvent::OnDeleteComplete);
    }));
    runAction(sequence(std::move(steps)));
}

} // namespace quillmora
