#pragma once

#include "platform/render/Label.h"
#include "platform/render/ProgressTimer.h"

namespace quillmora {

struct MonsterRow;

/// A monster's health, what the line being drawn would leave of it, and the badge of its immunity.
class HealthBar final : public Node {
public:
    explicit HealthBar(const MonsterRow& monster);

    void updataHp(double hp);
    void previewDamage(double damage);
    /// The label shows the last line's damage once more as it goes.
    void clearPreview(double damage);
    void setLabelColor(Rgba color) const;
    /// Flashes the badge as it swells to `scale` and shrinks back.
    void bounceShield(double seconds, double scale);

    Label& getHpLable() const { return child<Label>("Text_1"); }
    Node& getDefBtn() const { return child("Node_def"); }
    ProgressTimer& getHpProgress1() const { return child<ProgressTimer>("progressTimer1"); }
    ProgressTimer& getHpProgress2() const { return child<ProgressTimer>("progressTimer2"); }

private:
    Label& labelDamage(double damage) const;
    void slide(ProgressTimer& timer, double seconds, double hp) const;

    double maxHp;
    double health;
};

} // namespace quillmora
