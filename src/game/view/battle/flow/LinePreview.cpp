/*
 * Turns the reckoned effect of a line into what the player sees while drawing it. A first piece
 * comes in through start; later changes come in through grow or stepBack, which share follow, and
 * the line ends in cancel or clear. Each call is handed a whole LineDamage and repaints from it,
 * so no earlier line is remembered here and the displays hold the only state. The monster is
 * looked up anew each time, and its bar is left alone when none lives.
 */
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

// Only an exact length sounds: 10 is third in the list and plays SOUND_BATTLE_COMBO3, while 11
// plays nothing. Stepping back from 11 to 10 plays it again.
void playComboSound(int len) {
    static constexpr std::array comboLengths{3, 6, 10, 15};
    if (const auto* combo = std::ranges::find(comboLengths, len); combo != comboLengths.end())
        audio().playSound(
            Sound::lookup(fmt::format("SOUND_BATTLE_COMBO{}", combo - comboLengths.begin() + 1)));
}

} // namespace

// The effect layer holds the sprite; this class keeps one hidden sprite and reuses it for each
// word.
LinePreview::LinePreview(const Battlefield& field)
    : field(field), ratioSprite(field.scene.eLayer.add<Sprite>()) {
    ratioSprite.setName("ratioSprite").stageLeftTop({20, -190}).setVisible(false);
}

void LinePreview::start(const LineDamage& line) {
    checkMonsterHp(line);
    if (field.petOf(line.pathType))
        setSkillCDVisible(line);
    setSkillCDMask(SkillInfoLayer::Step::start, line);
    playConnectedEffect(line);
}

void LinePreview::grow(const LineDamage& line) {
    field.clsToolBar.setToolBarVisible(true);
    follow(SkillInfoLayer::Step::grow, line);
}

void LinePreview::stepBack(const LineDamage& line) {
    follow(SkillInfoLayer::Step::stepBack, line);
    field.clsToolBar.setToolBarVisible(false);
}

void LinePreview::follow(SkillInfoLayer::Step step, const LineDamage& line) {
    playConnectedEffect(line);
    checkMonsterHp(line);
    setSkillCDVisible(line);
    setSkillCDMask(step, line);
    // An immune line counts as length 0 here, so it gets no praise for its length, though the
    // combo sound below still follows its real length.
    checkRatioPower(line.isImmune ? 0 : line.lineLen);
    playComboSound(line.lineLen);
}

void LinePreview::setSkillCDMask(SkillInfoLayer::Step step, const LineDamage& line) const {
    // Colours that the line does not reach take their step too: a blast that the line stepped back
    // from gives its charge back, and no count of an earlier line is left to build on.
    for (const int colour : allColours)
        field.petSkillInfo.setKillTypePercentage(step, colour, line.chargeOf(colour));
}

void LinePreview::hideGauges() const {
    for (const int colour : allColours)
        field.petSkillInfo.setSkillVisible(colour, false, true);
}

void LinePreview::cancel(const LineDamage& line) {
    setSkillCDMask(SkillInfoLayer::Step::cancel, line);
    clearMonsterHp(line);
    // An empty LineDamage has no blasted pieces and pathType 0, which matches none of the colours
    // 1 to 5, so every glow goes out.
    playConnectedEffect({});
}

void LinePreview::clear(const LineDamage& line) {
    setSkillCDVisible({});
    checkRatioPower(0);
    clearMonsterHp(line);
    playConnectedEffect({});
}

void LinePreview::clearMonsterHp(const LineDamage& line) const {
    field.clsToolBar.setToolBarVisible(false);
    if (Monster* monster = field.monsters.current())
        monster->hpBar.clearPreview(line.tallAttack);
}

void LinePreview::checkMonsterHp(const LineDamage& line) const {
    Monster* monster = field.monsters.current();
    if (!monster)
        return;
    monster->hpBar.previewDamage(line.tallAttack);
    // The shield swells with the uncovered pieces: 5 of them give a scale of 1 + 0.08 * 5 = 1.4.
    if (line.isImmune)
        monster->hpBar.bounceShield(0.3, 1 + 0.08 * line.uncoveredLen);
}

void LinePreview::checkRatioPower(int len) {
    const int word = ratioWord(len);
    // The old pulse is stopped before a new one starts, or the endless scalings of successive
    // lengths would run on the sprite together.
    ratioSprite.setVisible(word > 0).stopAllActions();
    if (word > 0) {
        ratioSprite.displayFrame(fmt::format("{}{}{}", Prefix::PREWORD_PICTURE, word, PNG)).setScale(0.95);
        tween::RepeatScale(ratioSprite, 1, 1.05, 0.95);
    }
    if (Monster* monster = field.monsters.current())
        monster->hpBar.setLabelColor(Color::hpColor(ratio(len)));
}

void LinePreview::playConnectedEffect(const LineDamage& line) const {
    // Every hero that the line does not charge stops glowing, also when the line changes colour.
    for (const auto& [colour, hero] : field.pets)
        hero->setPowerEffect(line.hasBlast() ? line.of(colour).blastLen > 0 : colour == line.pathType);
}

void LinePreview::setSkillCDVisible(const LineDamage& line) const {
    for (const int colour : allColours)
        field.petSkillInfo.setSkillVisible(colour, line.of(colour).blastLen > 0 || colour == line.pathType);
}

} // namespace quillmora
