#pragma once

#include "game/view/battle/flow/LinePreview.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

class Monster;
struct ElementData;

/// Follows a line or a tool from the first touch to the last landing: what it would do, what it costs,
/// and what each removed piece is worth.
class BattleControl {
public:
    explicit BattleControl(const Battlefield& field);

    /// What the line being drawn, or being removed, does.
    const LineDamage& getLine() const { return line; }
    /// The pieces that have left the board and not yet landed.
    int getAttackLen() const { return attackLen; }

private:
    // The line

    void updateData(const LineData& cells);
    void onTouchEnd();
    void cancelLine();
    void acceptLine();
    void acceptTool(const LineData& cells);
    void downPower();

    // The removal

    void deleteOne(const ElementData& cell);
    void collect(Reward reward, const ElementData& cell);
    void deleteComplete();
    /// Nothing more will be removed: the flights still in the air are the last of the turn.
    void onRemovalOver();

    // The flights

    void launch(const ElementData& cell);
    void flyMonstModel(int colour);
    void killMonster(const Monster& monster);
    void countLanding(int colour);
    void checkOpenMask();

    const Battlefield& field;
    LinePreview preview;
    FlyToModel flights;
    LineDamage line;
    /// Counted as they really leave, since a removal can take more or other pieces than its preview.
    int attackLen = 0;
    bool isRemovalOver = false;
    bool isDownPower = false;
};

} // namespace quillmora
