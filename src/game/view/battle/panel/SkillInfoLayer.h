#pragma once

#include "game/data/SkillData.h"
#include "platform/render/ProgressTimer.h"

namespace quillmora {

class MaskLayer;
struct RoleRow;

/// The skill of a gauge that was full.
struct FiredSkill {
    const SkillRow& skillData;
    /// The hero's colour.
    int index;
    /// Where the gauge stands in the window.
    Vector2D from;
};

/// The heroes' skill gauges, and the cards that a tap on a hero shows. A call for a colour without a
/// hero does nothing.
class SkillInfoLayer final : public Node {
public:
    SkillInfoLayer();

    /// The gauge and the card of the hero's colour.
    void addHero(const RoleRow& hero);

    void setInfoVisible(bool isShown);
    bool isInfoVisible() const { return info.isVisible(); }
    /// A full gauge is hidden only by force. The next step of a preview builds on the charge shown.
    void setSkillVisible(int type, bool isShown, bool force = false);

    /// How a preview step moves a gauge by the `num` pieces of its colour that a line would bring.
    enum class Step {
        /// A line starts, or a tool is applied: the pieces are added.
        start = 1,
        /// The line grows or steps back: the gauge follows the change since the last step.
        grow = 2,
        stepBack = 3,
        /// The line is cancelled: the pieces are taken off again, from what the gauge shows.
        cancel = 4,
    };
    void setKillTypePercentage(Step type, int petType, int num);
    /// Empties the full gauges and sends their skills with `OnDropPetSkill`.
    void chenkKillAuotDrop();

    /// With any preview.
    int getCharge(int petType) const;
    bool skillIsDrop(int petType) const;

private:
    struct Gauge {
        const SkillRow& skillData;
        Node& icon;
        /// The two shades, on the icon and on the card, that withdraw as the gauge fills.
        ProgressTimer& timer;
        ProgressTimer& cardTimer;
        /// What the next grow or step back builds on.
        int original = 0;
        /// The count of the last preview step.
        int inrc = 0;
        int cur = 0;

        bool isFull() const { return cur == skillData.condition; }
        void showCharge() const;
    };

    MaskLayer& shade;
    Node& icons;
    Node& info;
    /// By colour.
    std::map<int, Gauge> gauges;
};

} // namespace quillmora
