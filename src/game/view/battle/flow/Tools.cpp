/*
 * Carries out a tool on the cell that the player picked. applyTool chooses the action; for colour
 * pieces and bombs, the board's commitTool first reckons the tool's effect and returns the cells
 * that are blasted along with it. Those cells then go to eliminateWidget, at once for the brush
 * and the colour sweep, and after the fuse for a bomb. A false result means that the board was not
 * touched.
 */
#include "game/view/battle/flow/Tools.h"

#include "game/view/base/BaseScene.h"
#include "game/view/battle/ElementLayer.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

namespace quillmora {
namespace {

constexpr int bombRange = 2;

bool brush(ElementData& cell, ElementLayer& board) {
    // A bare explosive refuses the brush; one under a cover passes, as the brush then meets the
    // cover.
    if (cell.holdsUncovered() && cell.widget->eliminate.type == GoodsType::explosive)
        return false;

    if (!cell.widget->isColour()) {
        board.activateMaskLayer();
        board.eliminateWidget.brush(cell, {});
        return true;
    }
    const bool takesOnlyCover = !cell.holdsUncovered();
    const Cells blast = board.commitTool({&cell});
    // The piece stays, so its skill sets nothing off, and nothing that its blast would reach turns.
    if (takesOnlyCover)
        board.undoToolPreview();
    board.eliminateWidget.brush(cell, blast);
    return true;
}

bool clearColour(const ElementData& cell, ElementLayer& board) {
    if (!cell.widget->isColour())
        return false;
    const Cells pieces = board.autoBubble.getWidgetInAllFor(cell.widget->eliminate.type);
    if (pieces.empty())
        return false;

    board.eliminateWidget.sweep(pieces, board.commitTool(pieces));
    return true;
}

void bomb(ElementData& cell, ElementLayer& board, BaseScene& scene) {
    Cells area = board.data.getBombPath(cell, bombRange);
    // The pieces' own blasts join the area, each cell only once, so a cell within both is not
    // blasted twice.
    for (ElementData* blasted : board.commitTool(area))
        if (!contains(area, blasted))
            area.push_back(blasted);
    ElementLayer::previewBlast(area);
    playBombAni(createBombSprite(cell, scene).setScale(0.75), Fuse::swelling, board, area);
}

// Trembling lasts 4 * 0.05 = 0.2 seconds and ends where it began; swelling lasts 1.05 seconds.
TimedAction burn(Fuse fuse) {
    if (fuse == Fuse::trembling)
        return repeat(sequence(moveBy(0.05, {-5, 0}), moveBy(0.05, {5, 0})), 2);
    return sequence(scaleTo(0.1, 1), scaleTo(0.2, 1.2), scaleTo(0.3, 1), scaleTo(0.4, 1.5), scaleTo(0.05, 2));
}

} // namespace

bool applyTool(int tool, ElementData& cell, ElementLayer& board, BaseScene& scene) {
    if (!cell.widget)
        return false;
    if (tool == Config::TOOL_BRUSH)
        return brush(cell, board);
    if (tool == Config::TOOL_MAGIC_BALL)
        return clearColour(cell, board);
    // Any tool other than the two above acts as a bomb.
    bomb(cell, board, scene);
    return true;
}

Node& createBombSprite(const ElementData& cell, BaseScene& scene) {
    return scene.eLayer.add<Sprite>(goodsData().at(Config::TOOL_BOMB).frame())
        .setPosition(cell.offSetPoint());
}

void playBombAni(Node& bomb, Fuse fuse, ElementLayer& board, Cells area) {
    // The area moves into the callback, because the caller's list is gone by the time the fuse has
    // burnt.
    bomb.runAction(sequence(burn(fuse), removeSelf(), call([board = Weak(board), area = std::move(area)] {
                                board->eliminateWidget.delSkillReady(area);
                            })));
}

} // namespace quillmora
