/*
 * Drives two timers and one label from a monster's health. The first timer follows the real
 * health, the second what a previewed hit would leave, and both move through slide. updataHp
 * changes neither the second timer nor the label, so a clearPreview that follows it is what brings
 * the second timer to the new health.
 */
#include "game/view/battle/panel/HealthBar.h"

#include "game/const/Csbs.h"
#include "game/const/ResPath.h"
#include "game/data/MonsterData.h"
#include "game/util/LabelStyle.h"
#include "game/util/Tween.h"
#include "game/view/battle/panel/Timers.h"
#include "platform/action/Actions.h"
#include "platform/ui/Layout.h"

namespace quillmora {

HealthBar::HealthBar(const MonsterRow& monster) : maxHp(monster.hp), health(monster.hp) {
    loadLayoutInto(*this, Csbs::NODE_HPBAR_CSB);
    // The names matter: the getters for the two timers look them up by these strings.
    makeTimer(child<Sprite>("Sprite_1"), ProgressTimer::Sweep::rightwards).setName("progressTimer1");
    makeTimer(child<Sprite>("Sprite_2"), ProgressTimer::Sweep::rightwards).setName("progressTimer2");
    Color::setLableShadow(getHpLable().setString(fmt::format("{0}/{0}", monster.hp)));

    const Node& badge = getDefBtn().setVisible(monster.immunity > 0);
    if (badge.isVisible()) {
        // The immunity number is the file name of both pictures, so a monster with immunity 3
        // needs a picture 3 under each prefix.
        const std::string colour = std::to_string(monster.immunity) + PNG;
        badge.child<Sprite>("Sprite_3").displayFrame(Prefix::PREGET_PET_PATH + colour);
        badge.child<Sprite>("Sprite_2").displayFrame(Prefix::PREGET_DEF_PATH + colour);
    }
}

void HealthBar::updataHp(double hp) {
    health = hp;
    slide(getHpProgress1(), 0.5, hp);
}

void HealthBar::previewDamage(double damage) {
    // The bar stops at empty, but the label keeps the full number: 80 damage against 50 health
    // slides to 0 and reads 80/50.
    slide(getHpProgress2(), 0.03, std::max(health - damage, 0.0));
    Label& label = labelDamage(damage);
    tween::scaleBock(label.setVisible(true).setScale(1.3), 0.5, 1.2, 1);
}

void HealthBar::clearPreview(double damage) {
    slide(getHpProgress2(), 1, health);
    Label& label = labelDamage(damage);
    // The colour is reset after the label is hidden, so the change is not seen. A new preview in
    // the meantime stops this sequence through labelDamage, and the label stays visible.
    label.runAction(sequence(easeBackOut(scaleTo(0.8, 1)), hide(), call([this] {
                                 setLabelColor({});
                                 getDefBtn().child("Sprite_1").setVisible(false);
                             })));
}

void HealthBar::setLabelColor(Rgba color) const {
    Color::setLableShadow(getHpLable().setTextColor(color));
}

void HealthBar::bounceShield(double seconds, double scale) {
    Node& badge = getDefBtn();
    badge.stopAllActions();
    // The sprite stays lit after the bounce, until the end of clearPreview hides it.
    badge.child("Sprite_1").setVisible(true);
    tween::scaleBock(badge.setScale(1.1), seconds, scale, 0.65);
}

Label& HealthBar::labelDamage(double damage) const {
    getHpLable().stopAllActions();
    return getHpLable().setString(
        fmt::format("{}/{}", static_cast<int>(std::floor(damage)), static_cast<int>(health)));
}

// Starts from the percentage now on screen, so a slide that is cut short goes on without a jump.
// With maxHp 200, an hp of 50 slides to 25. Stopping the old action first keeps two slides from
// writing to one timer.
void HealthBar::slide(ProgressTimer& timer, double seconds, double hp) const {
    timer.stopAllActions();
    timer.runAction(countTo(seconds, timer.getPercentage(), hp / maxHp * 100,
                            [&timer](double percent) { timer.setPercentage(percent); }));
}

} // namespace quillmora
