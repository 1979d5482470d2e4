#pragma once

#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/algorithm/AlgorithmSkill.h"
#include "game/view/battle/algorithm/AutoBubble.h"
#include "game/view/battle/board/EliminateWidget.h"
#include "game/view/battle/board/Obstacles.h"
#include "game/view/battle/board/ToolHook.h"
#include "platform/scene/Node.h"

namespace quillmora {

class BoardHint;
class BoardViews;
class FallEngine;
class LineInput;
class Newbie;
class Widget;

/// The battle's board. It takes lines from the player and reports them as battle events; between
/// lines the battle tells it when to fall and when the next turn starts. It stands at
/// `Grid::origin()`, and makes its first fall by itself.
class ElementLayer final : public Node {
public:
    explicit ElementLayer(ElementLayerData board, ToolHook clsToolBar = {});

    /// The query for the colour that the monster is immune to, 0 for none.
    void setDefTypeFun(std::function<int()> getDefType);

    // The turn

    /// Opens the input, after a shuffle if need be; or sends `NON_THREN` when no line can be drawn.
    void checkThreeWidgetInAll();
    /// Starts the fall that a line or a tool has left pending, once however often it is asked.
    void activateFallEngine(bool force = false, bool isSendStop = false);
    /// With `isSendStop` the fall's end is not reported until `releaseFall`; with `isBattleWin` it is
    /// reported as `OnDeleteComplete`.
    void onEngineStart(bool isSendStop = false, bool isBattleWin = false);
    void releaseFall();
    /// Lets every pac-man eat, and calls back when all have. False, and no call, when none does.
    bool movePacmen(Callback onEaten);

    void dropSkill(ElementData& cell, const SkillRow& skill);
    /// The cell holds a piece.
    void dropGoods(ElementData& cell, const GoodsRow& goods);

    // Tools

    /// Locks the input for a tool on these cells, sends `UPDATE_DATA` and gives what their skill
    /// pieces blast. The pieces that the blast would turn stay turned.
    Cells commitTool(const Cells& cells);
    /// Turns back what the tool's preview turned, for a tool that sets off no blast after all.
    void undoToolPreview();
    /// Sends `UPDATE_DATA` for a blast without a line.
    static void previewBlast(const Cells& blast);

    // The mask

    void showMaskLayer();
    void hideMaskLayer();
    /// Locks the input and leaves a fall pending.
    void activateMaskLayer();

    // What a player sees

    /// Whether the board takes a line now.
    bool isReady() const;
    /// Nothing is being removed, falling or on its way to a cell.
    bool isAtRest() const;
    /// Null for a cell without a piece.
    Widget* viewOf(const ElementData& cell) const;
    Vector2D windowPosition(MapCell cell) const { return convertToWorldSpace(Grid::centerOf(cell)); }
    /// The cells that the tutorial asks for now; null outside a guide step.
    const ElementLayerData::GuidePath* guidePath() const;
    /// For a board at rest: how it breaks the rule that each piece is in one cell with one view
    /// standing on it. Empty when all is well.
    std::string findFault() const;

    ElementLayerData data;
    const AutoBubble autoBubble{data};
    BoardViews& views;
    EliminateWidget& eliminateWidget;

private:
    void listen();
    void startFall(bool isSendStop, bool isBattleWin);
    void onEngineStop();
    void noteSludgeHit(const ElementData& cell);
    void transposition();
    void giveUp();
    /// Opens the input and starts the hint.
    void gameStart();
    void userStartToTouch();
    void openInput();
    void startTips();

    FallEngine& fallEngine;
    Newbie& newbie;
    AlgorithmSkill toolSkill{data};
    BoardHint& hint;
    LineInput& input;
    Obstacles obstacles{autoBubble, views};

    bool playing = true;
    bool isFallPending = false;
    /// From a line's acceptance to the end of its fall.
    bool startEliminate = false;
    bool isBonusFall = false;
    /// Sludge does not spread after a line that hit some.
    bool wasSludgeHit = false;
};

} // namespace quillmora
