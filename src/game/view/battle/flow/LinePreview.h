#pragma once

#include "game/view/battle/flow/LineDamage.h"

namespace quillmora {

class Sprite;

/// Shows what the line under the finger would do: on the monster's bar, the heroes and their gauges.
class LinePreview {
public:
    explicit LinePreview(const Battlefield& field);

    /// As the line starts, grows or steps back.
    void show(const LineDamage& line);
    /// Adds the line's charge to what the gauges held before it.
    void setSkillCDMask(const LineDamage& line) const;
    /// At the release, whatever becomes of the line.
    void hideGauges() const;
    /// When the line is cancelled or its last piece has landed. A full gauge stays.
    void clear(const LineDamage& line);

private:
    void checkMonsterHp(const LineDamage& line) const;
    void checkRatioPower(int len);
    void showHeroes(const LineDamage& line) const;

    const Battlefield& field;
    Sprite& ratioSprite;
};

} // namespace quillmora
