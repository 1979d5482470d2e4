#pragma once

#include "game/data/TollgateData.h"
#include "platform/ui/Button.h"

namespace quillmora {

class BaseScene;
class ElementLayer;
struct ElementData;
struct ToolHintData;

/// The brush, the same-colour clear and the bomb: how many there are, and which is selected. A tool
/// goes by its goods id.
class ToolBarLayer final : public Node {
public:
    /// The bar is there once this level is open.
    static constexpr int firstLevel = 1004;

    explicit ToolBarLayer(const TollgateRow& tollgate);

    /// The selected tool; 0 for none.
    int itemIdx() const { return selected; }
    /// The player's own and the level's free ones together.
    int countOf(int tool) const;
    Button& buttonOf(int tool) const;

    /// Spends the selected tool on the cell if it does anything there, and drops the selection.
    void useItem(ElementData& cell, ElementLayer& board, BaseScene& scene);
    void cancelItem();
    void addItem(int tool, int count);

    /// Shades the bar while a line is drawn.
    void setToolBarVisible(bool isShaded) { child("Image_2").setVisible(isShaded); }
    /// Points at a useful tool when the level is nearly lost, once in a run of the game.
    void checkHintEvent(const ToolHintData& turn, const ElementLayer& board);

private:
    void onButton(int tool);
    void select(int tool);
    void showName(int tool);
    void showCount(int tool);
    void spend(int tool);

    /// The level's free uses, which are spent first.
    std::map<int, int> freeUses;
    int selected = 0;
    Weak<Node> icoMove;
    Node* hintAni = nullptr;
};

} // namespace quillmora
