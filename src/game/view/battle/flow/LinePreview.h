#pragma once

#include "game/view/battle/flow/LineDamage.h"
#include "game/view/battle/panel/SkillInfoLayer.h"

namespace quillmora {

class Sprite;

/// Shows what the line under the finger would do: on the monster's bar, the heroes and their gauges.
class LinePreview {
public:
    explicit LinePreview(const Battlefield& field);

    void start(const LineDamage& line);
    void grow(const LineDamage& line);
    void stepBack(const LineDamage& line);
    /// The pieces of a line or of a tool charge the gauges of their colours.
    void setSkillCDMask(SkillInfoLayer::Step step, const LineDamage& line) const;
    /// At the release, whatever becomes of the line.
    void hideGauges() const;
    /// The line was too short or refused: the gauges give back what it had put on them.
    void cancel(const LineDamage& line);
    /// The last piece of the line has landed. A full gauge stays.
    void clear(const LineDamage& line);

private:
    /// The line grew or stepped back.
    void follow(SkillInfoLayer::Step step, const LineDamage& line);
    void checkMonsterHp(const LineDamage& line) const;
    void clearMonsterHp(const LineDamage& line) const;
    void checkRatioPower(int len);
    void playConnectedEffect(const LineDamage& line) const;
    void setSkillCDVisible(const LineDamage& line) const;

    const Battlefield& field;
    Sprite& ratioSprite;
};

} // namespace quillmora
