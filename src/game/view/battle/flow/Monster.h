#pragma once

#include "game/data/MonsterData.h"
#include "game/view/battle/panel/HealthBar.h"
#include "game/view/comm/Fighter.h"

namespace quillmora {

/// One monster of a battle, with its health and the turns that its skills have counted.
class Monster final : public Fighter {
public:
    explicit Monster(const MonsterRow& row);

    double getHp() const { return hp; }
    bool isDead() const { return hp <= 0; }
    void takeHit(double damage);
    /// Counts a turn, and gives the goods that it throws in it.
    std::vector<GoodsRow> checkKills();

    /// Comes down from above onto `place`.
    void dropIn(Vector2D place, Callback onLanded);
    /// Spins off the top of the screen.
    void playDie(Callback done);

    const MonsterRow& data;
    HealthBar& hpBar;

private:
    void playAttack();
    void playUnderAttack();
    void dropEffect();

    Armature& underEffect;
    double hp;
    /// By skill: the turns since its last throw.
    std::vector<int> times;
};

} // namespace quillmora
