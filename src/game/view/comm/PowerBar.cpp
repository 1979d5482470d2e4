/*
 * Shows the stamina and tops it up while the bar is on screen. Entering the scene subscribes to
 * the stamina events and starts a one-second timer. A tick that finds a gain saves it and raises
 * UPDATA_POWER, and the bar's own listener then redraws the counter and ends the countdown once
 * the stamina is full.
 */
#include "game/view/comm/PowerBar.h"

#include "game/const/Csbs.h"
#include "game/const/Event.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/Stamina.h"
#include "game/util/Functions.h"
#include "game/util/LabelStyle.h"
#include "platform/core/Engine.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

constexpr double lowPercent = 26;
constexpr Rgba lowColor{255, 0, 0};
constexpr Rgba usualColor{255, 187, 0};

} // namespace

PowerBar::PowerBar() {
    loadLayoutInto(*this, Csbs::NODE_POWER_CSB);
    setName("PowerBar").stageLeftTop();
    Color::setLableShadows(*this, {"Panel_1/Text_1", "Panel_1/Text_2"});
}

void PowerBar::onEnter() {
    onClick(child<Control>("Panel_1"), [] { dialogManager().open(Dialog::power); });
    // Registered before startRegeneration, whose first pass may already raise this event.
    addEventListener(Event::UPDATA_POWER, [this] {
        showStamina();
        if (stamina::isFull())
            stopCountdown();
    });
    addEventListener(Event::UPDATA_POWERLIMIT, [this] { showStamina(); });
    showStamina();
    startRegeneration();
}

void PowerBar::showStamina() {
    child<Text>("Panel_1/Text_1").setString(stamina::text());
    child<LoadingBar>("Panel_1/LoadingBar_1")
        .setPercent(stamina::percent())
        .setColor(stamina::percent() < lowPercent ? lowColor : usualColor);
}

void PowerBar::startRegeneration() {
    // Ends an earlier timer, so that entering again never leaves two running.
    stopCountdown();
    if (stamina::isFull()) {
        // Time spent at full stamina must not count as a gain later, so the clock restarts from
        // now.
        sharedManager().saveData(Config::POWERTIME, wallClock());
        return;
    }
    child("Panel_1/Text_2").setVisible(true);
    // The handle is stored before the direct call below, because that call may fill the stamina
    // and stop this very timer.
    timer = schedule([this] { regenerate(); }, 1);
    regenerate();
}

void PowerBar::regenerate() {
    child<Text>("Panel_1/Text_2").setString(getTimeString(stamina::secondsLeft()));
    if (const int gain = stamina::pendingGain(); gain > 0) {
        // Capped at the limit: 28 held with a gain of 5 and a limit of 30 saves 30. Both values
        // are saved before the event, since its listeners read the stamina afresh.
        sharedManager().saveData(Config::POWER, std::min(stamina::held() + gain, stamina::limit()));
        sharedManager().saveData(Config::POWERTIME, wallClock());
        dipatchGlobalEvent(Event::UPDATA_POWER);
    }
}

void PowerBar::stopCountdown() {
    timer.stop();
    child("Panel_1/Text_2").setVisible(false);
}

} // namespace quillmora
