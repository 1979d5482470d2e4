/*
 * Holds the battle while the player chooses to go on, restart or give up. Opening sends PAUSE and
 * shows the banner, and onClosed undoes both. A restart flies the stamina icon and changes the
 * scene from the flight's callback, whereas giving up closes the dialog and then leaves for the
 * failure scene.
 */
#include "game/view/battle/GiveUpDialog.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/data/TollgateData.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/comm/AudioSwitches.h"
#include "game/view/comm/StaminaFlight.h"
#include "platform/ui/Button.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"

namespace quillmora {

GiveUpDialog::GiveUpDialog(const BattleDialogParam& param)
    : DialogBase("GiveUpDialog.csb"), level(tollgateData().at(param.id)) {}

void GiveUpDialog::onEnter() {
    flights.emplace(sceneManager().currentScene());
    dipatchGlobalEvent(BattleEvent::PAUSE);
    child<Label>("Text_1").setString(Language::Time_out);
    child<Label>("Text_2").setString(level.pointName);
    child<Label>("Text_3").setString(level.power);

    // The actions behind these buttons play their own sounds, so the click sound is switched off
    // to avoid hearing two.
    const ClickOptions silent{.isSound = false};
    onClick(
        child<Button>("closeButton"), [this] { closeWithBackSound(); }, silent);
    onClick(
        child<Button>("Button_1").setTitleText(Language::Continue), [this] { closeWithBackSound(); }, silent);
    onClick(
        child<Button>("Button_2").setTitleText(Language::Again), [this] { again(); }, silent);
    onClick(
        child<Button>("Button_3").setTitleText(Language::Give_Up), [this] { giveUp(); }, silent);
    wireAudioSwitches(child<Button>("Button_4"), child<Button>("Button_5"));
    QorvSdkData::showBanner();
}

void GiveUpDialog::onClosed() {
    QorvSdkData::hideBanner();
    dipatchGlobalEvent(BattleEvent::RESUME);
}

// Without enough stamina no restart begins and the buttons stay enabled. Otherwise the banner is
// hidden here, because onClosed does not run for a dialog that leaves with its scene.
void GiveUpDialog::again() {
    if (!hasStaminaFor(level.power))
        return;
    starBattle();
    QorvSdkData::hideBanner();
}

void GiveUpDialog::starBattle() {
    audio().playSound(Sound::SOUND_BATTLE_GIVEUP);
    // Keeps a second restart, or giving up, from being asked for during the flight; closeButton is
    // not disabled.
    for (const char* button : {"Button_1", "Button_2", "Button_3"})
        child<Button>(button).setButtonEnabled(false);

    // The restart stands once asked for, even if the dialog is closed while the stamina flies.
    const DropFlight flight{.from = staminaBarPoint(),
                            .to = {offSetX() + 400, 391},
                            .scale = 0.8,
                            .endScale = 0.5,
                            .riseTime = 0.3};
    // The callback holds a copy of the level id and nothing of the dialog, so it still works once
    // the dialog is gone.
    flyStamina(
        *flights, child("icon_physical"), flight, 0.25,
        [id = level.id] { sceneManager().changeScene(Scene::Battle, {id}); }, IconGone::paysAnyway);
}

// Hides no banner itself, as closing does that through onClosed.
void GiveUpDialog::giveUp() {
    TalkingData::onTaskFailed(taskName(), "放弃任务");
    audio().playSound(Sound::SOUND_BATTLE_GIVEUP);
    close();
    sceneManager().changeScene(Scene::CollectedFailure, {level.id});
}

} // namespace quillmora
