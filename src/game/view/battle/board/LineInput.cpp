/*
 * Decides when a touch begins whether it serves the selected tool or draws a line. A tool touch
 * waits until the finger lifts and then uses or cancels the tool. Any other touch lets the line
 * grow or step back as the finger enters cells, and lifting the finger accepts or cancels it.
 * Events carry the line's preview out as it starts, grows and shrinks, and a shield follows the
 * finger while the line's colour is the immune one.
 */
#include "game/view/battle/board/LineInput.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/util/Tween.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/board/Newbie.h"
#include "game/view/battle/element/Element.h"
#include "platform/render/Sprite.h"

namespace quillmora {

LineInput::LineInput(const ElementLayerData& board, BoardViews& views, Newbie& newbie, ToolHook clsToolBar)
    : board(board), views(views), newbie(newbie), clsToolBar(std::move(clsToolBar)) {
    // It swallows nothing, so that the decorations behind it can be tapped.
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch.location); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch.location); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch.location); },
                      .cancelled = [this](const Touch&) { onTouchCancelled(); },
                      .swallows = false});
}

bool LineInput::onTouchBegan(Vector2D point) {
    global().touchStateElement = false;
    isToolTouch = clsToolBar.isSelected();
    if (isToolTouch)
        return true;
    ElementData* cell = cellAt(point);
    global().touchStateElement = cell != nullptr;
    // Animated goods react to the tap even where no line can begin. If they do, the first
    // connecting sound and the sound of a line cancelled too short are left out.
    hasOwnSound = cell && clickGoods(*cell);
    // The touch is kept even though no line starts, so that its end still arrives here and resets
    // touchStateElement.
    if (!cell || !rules.connected(*cell, line.cells()))
        return true;
    if (!newbie.isNewbieGrid(0, *cell))
        return false;
    startLine(*cell);
    addDef(point);
    return true;
}

void LineInput::onTouchMoved(Vector2D point) {
    if (isToolTouch)
        return;
    if (ElementData* cell = cellAt(point))
        enter(*cell);
    addDef(point);
}

void LineInput::onTouchEnded(Vector2D point) {
    global().touchStateElement = false;
    // A tool is not used while a guide step is current.
    if (isToolTouch && !newbie.isNewbie()) {
        useTool(point);
        removeDef();
        return;
    }
    // Sent while the line still holds its cells, before it is accepted or cancelled.
    dipatchGlobalEvent(BattleEvent::OnTouchEnd);
    // The guide can ask for more than the shortest length: with a guide path of 5 cells, a line of
    // 4 is cancelled.
    if (const std::size_t length = line.cells().size();
        length >= ElementPath::shortest && newbie.isComplete(length))
        acceptLine();
    else
        cancelLine();
    removeDef();
}

void LineInput::onTouchCancelled() {
    global().touchStateElement = false;
    if (isToolTouch)
        return;
    dipatchGlobalEvent(BattleEvent::OnTouchEnd);
    cancelLine();
    removeDef();
}

ElementData* LineInput::cellAt(Vector2D point) const {
    return board.getElementByXY(convertToNodeSpace(point));
}

bool LineInput::clickGoods(const ElementData& cell) const {
    // The piece takes precedence; a cell without one offers its block, which may be null.
    Goods* goods = cell.widget ? &views.widget(cell).eliminate : views.element(cell).block;
    if (!goods || !goods->isAnimated())
        return false;
    goods->click();
    return true;
}

void LineInput::startLine(ElementData& cell) {
    line.extend(cell);
    if (!hasOwnSound)
        playConnectSound();
    // The cell must hold a piece. Its type is kept for the shield and for the dimming below.
    defType = cell.widget->eliminate.type;
    // A line begun on a colour piece dims the pieces of other types whose goods can fall. One
    // begun on any other piece dims none, as isColour is then false for the whole board.
    views.dim([this, isColour = cell.widget->isColour()](const WidgetData& piece) {
        return isColour && piece.eliminate.type != defType && piece.eliminate.fall;
    });
    dipatchGlobalEvent(BattleEvent::OnTouchBegan, line.preview());
}

void LineInput::enter(ElementData& cell) {
    // Stepping back is tried first, as it concerns a cell that is already on the line. For a new
    // cell, the size before it joins is its index on the guide's path: the third cell is checked
    // against index 2.
    if (line.stepBackTo(cell)) {
        playConnectSound();
        dipatchGlobalEvent(BattleEvent::OnConnectBack, line.preview());
    } else if (newbie.isNewbieGrid(line.cells().size(), cell) && rules.connected(cell, line.cells())) {
        line.extend(cell);
        playConnectSound();
        dipatchGlobalEvent(BattleEvent::OnConnected, line.preview());
        line.conver();
    }
}

void LineInput::acceptLine() {
    // The argument is evaluated first, so the line is already empty and its display cleared when
    // onAccepted runs. The callback must be set, since calling an empty std::function throws.
    onAccepted(line.finish());
    audio().playSound(Sound::SOUND_BATTLE_CHOSE);
    newbie.clear();
    dipatchGlobalEvent(BattleEvent::NEWBIE_EVENT);
    views.undim();
    dipatchGlobalEvent(BattleEvent::OnTouchEndDelete, false);
}

void LineInput::cancelLine() {
    // Read before cancel empties the line. The length then decides what follows: OnTouchEndDelete
    // with true, where acceptLine sends false, or just a sound, or nothing for a line that never
    // began.
    const std::size_t length = line.cells().size();
    line.cancel();
    // Replaces the dimming by colour that startLine set with that of the guide, or with none.
    newbie.dimOthers();
    if (length >= ElementPath::shortest)
        dipatchGlobalEvent(BattleEvent::OnTouchEndDelete, true);
    else if (length > 0 && !hasOwnSound)
        audio().playSound(Sound::SOUND_BATTLE_CANCEL);
}

void LineInput::useTool(Vector2D point) {
    if (ElementData* cell = cellAt(point)) {
        // Stored before the tool is used, because addToolDef looks up the cell and places the
        // shield from it.
        toolFinger = point;
        clsToolBar.useItem(*cell);
    } else {
        clsToolBar.cancelItem();
    }
}

void LineInput::addToolDef() {
    if (const ElementData* cell = cellAt(toolFinger); cell && cell->widget) {
        defType = cell->widget->eliminate.type;
        addDef(toolFinger);
    }
}

void LineInput::playConnectSound() const {
    constexpr std::size_t highest = 15;
    // The sound rises with the length up to a limit: 3 cells play SOUND_BATTLE_CONNECTING3, and 20
    // cells play number 15.
    const std::size_t number = std::min(line.cells().size(), highest);
    audio().playSound(Sound::lookup(fmt::format("SOUND_BATTLE_CONNECTING{}", number)));
}

void LineInput::addDef(Vector2D point) {
    // Zero means no colour on both sides, so it is ruled out first; otherwise 0 would match 0 and
    // show the shield with no immunity at all.
    if (defType == 0 || defType != getDefType())
        return;
    Node& layer = sceneManager().currentScene().eLayer;
    // The scene's layer holds the icon and this class has just a weak reference, so the icon is
    // made again if it has gone.
    if (!defIcon) {
        defIcon = layer.add<Sprite>("ui/icon_shield_06_01.png");
        tween::RepeatScale(*defIcon, 1.2, 1, 1.1);
    }
    defIcon->setPosition(layer.convertToNodeSpace(point)).setVisible(true);
}

void LineInput::removeDef() {
    defType = 0;
    if (defIcon)
        defIcon->setVisible(false);
}

} // namespace quillmora
