#pragma once

#include "game/view/battle/algorithm/AutoBubble.h"
#include "game/view/battle/board/DrawnLine.h"
#include "game/view/battle/board/ToolHook.h"
#include "platform/scene/Node.h"

namespace quillmora {

class Newbie;

/// Turns the finger into a line, or into the use of the selected tool.
class LineInput final : public Node {
public:
    LineInput(const ElementLayerData& board, BoardViews& views, Newbie& newbie, ToolHook clsToolBar);

    /// The colour that the monster is immune to, 0 for none.
    std::function<int()> getDefType = [] { return 0; };
    std::function<void(const DrawnLine::Finished&)> onAccepted;

    /// While a tool is used: the shield at the finger, when the piece under it has the immune colour.
    void addToolDef();

private:
    bool onTouchBegan(Vector2D point);
    void onTouchMoved(Vector2D point);
    void onTouchEnded(Vector2D point);
    void onTouchCancelled();

    ElementData* cellAt(Vector2D point) const;
    bool clickGoods(const ElementData& cell) const;
    void startLine(ElementData& cell);
    void enter(ElementData& cell);
    void acceptLine();
    void cancelLine();
    void useTool(Vector2D point);
    void playConnectSound() const;
    void addDef(Vector2D point);
    void removeDef();

    const ElementLayerData& board;
    BoardViews& views;
    Newbie& newbie;
    ToolHook clsToolBar;
    const AutoBubble rules{board};
    DrawnLine line{board, views};

    bool isToolTouch = false;
    /// The touch began on goods that make a sound of their own.
    bool hasOwnSound = false;
    /// The line's colour, for the shield.
    int defType = 0;
    /// Over the board, in the scene.
    Weak<Node> defIcon;
    /// Where the finger that uses a tool was lifted.
    Vector2D toolFinger;
};

} // namespace quillmora
