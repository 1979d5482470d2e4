#include "game/view/battle/flow/LinePreview.h"

#include "game/audio/Audio.h"
#include "game/const/Color.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/util/Tween.h"
#include "game/view/base/BaseScene.h"
#include "game/view/battle/flow/MonsterQueue.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/comm/Role.h"

namespace quillmora {
namespace {

void playComboSound(int len) {
    static constexpr std::array comboLengths{3, 6, 10, 15};
    if (const auto* combo = std::ranges::find(comboLengths, len); combo != comboLengths.end())
        audio().playSound(
            Sound::lookup(fmt::format("SOUND_BATTLE_COMBO{}", combo - comboLengths.begin() + 1)));
}

} // namespace

LinePreview::LinePreview(const Battlefield& field)
    : field(field), ratioSprite(field.scene.eLayer.add<Sprite>()) {
    ratioSprite.setName("ratioSprite").stageLeftTop({20, -190}).setVisible(false);
}

void LinePreview::show(const LineDamage& line) {
    // A touch on a diamond or an obstacle: its release would clear nothing.
    if (line.pathType == 0)
        return;
    showHeroes(line);
    setSkillCDMask(line);
    checkMonsterHp(line);
    checkRatioPower(line.isImmune ? 0 : line.lineLen);
    playComboSound(line.lineLen);
}

void LinePreview::setSkillCDMask(const LineDamage& line) const {
    for (const int colour : allColours)
        field.petSkillInfo.setKillTypePercentage(colour, line.chargeOf(colour));
}

void LinePreview::hideGauges() const {
    for (const int colour : allColours)
        field.petSkillInfo.setSkillVisible(colour, false, true);
}

void LinePreview::clear(const LineDamage& line) {
    setSkillCDMask({});
    showHeroes({});
    checkRatioPower(0);
    field.clsToolBar.setToolBarVisible(false);
    if (Monster* monster = field.monsters.current())
        monster->hpBar.clearPreview(line.tallAttack);
}

void LinePreview::checkMonsterHp(const LineDamage& line) const {
    Monster* monster = field.monsters.current();
    if (!monster)
        return;
    monster->hpBar.previewDamage(line.tallAttack);
    if (line.isImmune)
        monster->hpBar.bounceShield(0.3, 1 + 0.08 * line.uncoveredLen);
}

void LinePreview::checkRatioPower(int len) {
    const int word = ratioWord(len);
    ratioSprite.setVisible(word > 0).stopAllActions();
    if (word > 0) {
        ratioSprite.displayFrame(fmt::format("{}{}{}", Prefix::PREWORD_PICTURE, word, PNG)).setScale(0.95);
        tween::RepeatScale(ratioSprite, 1, 1.05, 0.95);
    }
    if (Monster* monster = field.monsters.current())
        monster->hpBar.setLabelColor(Color::hpColor(ratio(len)));
}

void LinePreview::showHeroes(const LineDamage& line) const {
    for (const auto& [colour, hero] : field.pets) {
        const bool isBlasted = line.of(colour).blastLen > 0;
        hero->setPowerEffect(line.hasBlast() ? isBlasted : colour == line.pathType);
        field.petSkillInfo.setSkillVisible(colour, isBlasted || colour == line.pathType);
    }
}

} // namespace quillmora
