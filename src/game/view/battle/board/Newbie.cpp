/*
 * Leads through the guide paths one step at a time, with count choosing the current one and a
 * finger tracing it in a loop. Clearing the finger marks the step as done, and next advances only
 * after that. Once count is past the last path, the checks let any cell and any length through.
 */
#include "game/view/battle/board/Newbie.h"

#include "game/view/battle/board/BoardViews.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

namespace quillmora {

Newbie::Newbie(std::vector<GuidePath> guideData, const BoardViews& views)
    : guideData(std::move(guideData)), views(views) {
    start();
    dimOthers();
}

bool Newbie::isNewbieGrid(std::size_t length, MapCell cell) const {
    // The completeness test guards the index: on a path of 3 cells, length 2 is compared with
    // index 2, while length 3 lets any cell join.
    return isComplete(length) || (*getPath())[length] == cell;
}

void Newbie::start() {
    if (!isNewbie())
        return;
    const Vector2D first = Grid::centerOf(getPath()->front());
    sprite = &views.effectLayer.add<Sprite>("ui/finger.png").setAnchorPoint({0, 1}).setPosition(first);
    std::vector<TimedAction> trace{delay(Config::Newbie_Move_Delay)};
    for (const MapCell cell : *getPath())
        trace.push_back(moveTo(Config::Newbie_Move_Delay, Grid::centerOf(cell)));
    trace.push_back(delay(Config::Newbie_Move_Delay));
    // Jumps back to the start in no time, so that the repeat begins there.
    trace.push_back(moveTo(0, first));
    sprite->runAction(repeatForever(sequence(std::move(trace))));
}

void Newbie::clear() {
    if (sprite)
        sprite->removeFromParent();
    sprite = nullptr;
}

void Newbie::next() {
    if (isNewbie() && !sprite) {
        ++count;
        start();
    }
    dimOthers();
}

void Newbie::dimOthers() const {
    views.dim([path = getPath()](const WidgetData& piece) {
        return path && std::ranges::count(*path, MapCell{piece.x, piece.y}) == 0;
    });
}

} // namespace quillmora
