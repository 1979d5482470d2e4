/*
 * Keeps one monster's health and skill counters, and plays its entrance, blows and death. Damage
 * enters through takeHit, which settles the health before the bar and the hurt effects show it.
 * checkKills is to be called once a turn, since each call advances the counters. The monster does
 * not remove itself: dropIn and playDie report their end through a callback, and the caller does
 * the rest.
 */
#include "game/view/battle/flow/Monster.h"

#include "game/audio/Audio.h"
#include "game/const/Action.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/manager/Global.h"
#include "game/util/Display.h"
#include "game/util/Functions.h"
#include "game/util/Tween.h"
#include "platform/action/Actions.h"

namespace quillmora {
namespace {

/// How far the shares of a line, added up in binary, may miss the whole number that they come to.
constexpr double roundingError = 1e-6;
constexpr double dropHeight = 140;

} // namespace

// The row is held by reference and must outlive the monster. The bar is scaled by the inverse of
// the row's scale, so that 0.5 gives 2 and cancels the body's size; the scale must not be 0. The
// counters start at 0, one for each skill.
Monster::Monster(const MonsterRow& row)
    : Fighter(row.avatar, row.scale), data(row), hpBar(add<HealthBar>(row)),
      underEffect(add<Armature>(Prefix::PREMONSTER_UNDERATTACK)), hp(row.hp), times(row.skill.size()) {
    hpBar.setPosition({0, row.hpy}).setScale(1 / row.scale).setLocalZOrder(1);
    underEffect.setPosition({0, 70}).setScale(5).setVisible(false);
}

void Monster::takeHit(double damage) {
    hp = std::max(hp - damage, 0.0);
    // A leftover of 0.0000001 becomes 0, so that isDead holds; one of 0.01 stays and the monster
    // lives.
    if (std::abs(hp - std::round(hp)) < roundingError)
        hp = std::round(hp);
    hpBar.updataHp(hp);
    playUnderAttack();
}

std::vector<GoodsRow> Monster::checkKills() {
    std::vector<GoodsRow> thrown;
    for (std::size_t skill = 0; skill < times.size(); ++skill) {
        // With times at 3, the third call throws and the count starts over. The dead still count
        // but throw nothing.
        if (++times[skill] < data.skill[skill].times || isDead())
            continue;
        times[skill] = 0;
        thrown.push_back(goodsData().at(data.skill[skill].id));
    }
    if (!thrown.empty())
        playAttack();
    return thrown;
}

void Monster::dropIn(Vector2D place, Callback onLanded) {
    hpBar.setVisible(false);
    setPosition(place + Vector2D{0, dropHeight}).setVisible(true);
    tween::monsterDrop(*this, place, data.scale, [this, onLanded = std::move(onLanded)] {
        hpBar.setVisible(true);
        dropEffect();
        onLanded();
    });
}

void Monster::playDie(Callback done) {
    constexpr double flight = 0.65;
    hpBar.setVisible(false);

    // It turns about its middle, not about its feet.
    const double height = restBounds().top();
    // The anchor moves up to the middle, so the position rises by half the scaled height and the
    // picture does not jump: a height of 200 at scale 0.5 gives 50.
    const Vector2D from = getPosition() + Vector2D{0, height / 2 * getScale()};
    setContentSize({0, height}).setAnchorPoint({0, 0.5}).setPosition(from);

    const int width = static_cast<int>(stageWidth());
    const int side = random_range(1, 100) < 50 ? 1 : -1;
    const Vector2D to{from.x + side * random_range(width / 4, width / 2), stageHeight()};
    runAction(
        sequence(scaleTo(0.1, 0.8), call([] { audio().playSound(Sound::SOUND_FLY); }),
                 spawn(bezierTo(flight, from, {(from.x + to.x) / 2, to.y + 100}, to), rotateBy(flight, 1440),
                       sequence(scaleTo(flight / 2, 1.1), scaleTo(flight / 2, 0.4))),
                 call(std::move(done))));
}

void Monster::playAttack() {
    audio().playSound(Sound::SOUND_BATTLE_BOSS_SKILL);
    // Blows can come faster than the animation ends, so a running one is left to finish.
    if (!isPerforming(Action::PLAY_ATTACK))
        perform(Action::PLAY_ATTACK);
}

void Monster::playUnderAttack() {
    if (!underEffect.isPlaying())
        underEffect.play("effect_003").setVisible(true);
    if (!isPerforming(Action::PLAY_UNDERATTACK))
        perform(Action::PLAY_UNDERATTACK);
}

void Monster::dropEffect() {
    addChild(display::createEffect(Prefix::PREOPE_DROP_NAME, Prefix::PREOPE_DROP_NAME)).setScale(3);
}

} // namespace quillmora
