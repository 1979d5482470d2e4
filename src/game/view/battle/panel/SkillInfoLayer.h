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
    /// A full gauge is hidden only by force.
    void setSkillVisible(int type, bool isShown, bool force = false);

    /// Shows the charge from before the line plus the `num` pieces that the line would now bring.
    void setKillTypePercentage(int petType, int num);
    /// The line is taken: what the gauges show is their charge.
    void keepCharges();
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
        /// The charge from before the line.
        int original = 0;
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
