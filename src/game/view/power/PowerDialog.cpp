/*
 * Shows the stamina with a countdown, starts a payment for a refill, and sells a higher limit for
 * diamonds. Changes come back through UPDATA_POWER: its listener redraws the amount and sets the
 * refill button and the countdown again, whether the change came from this dialog or from
 * elsewhere. The countdown itself only updates its text and does not add stamina.
 */
#include "game/view/power/PowerDialog.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Inventory.h"
#include "game/manager/SharedManager.h"
#include "game/manager/Stamina.h"
#include "game/manager/TipsManager.h"
#include "game/util/Functions.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/DiamondPayment.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr int tipSize = 36;
constexpr const char* refillPage = "购买体力";
constexpr const char* limitPage = "购买体力上限";

bool isLimitAtMaximum() {
    return stamina::limit() >= Config::Maximum_physical_limit;
}

/// A button that has nothing to sell keeps its picture, tinted.
void setOnSale(Button& button, bool isOnSale, std::string_view title) {
    constexpr Rgba soldOut{111, 98, 97, 153};
    setTintedEnabled(button.setTitleText(title), isOnSale, soldOut);
}

} // namespace

void PowerDialog::onEnter() {
    // Hidden until setEnabledButton, at the end of this method, decides whether a countdown is
    // needed.
    child("Text_5").setVisible(false);
    child<Text>("Text_1").setString(Language::Power_Store);
    child<Text>("Text_6").setString(Language::You_Have_Power);
    child<Text>("Text_4").setString(Config::BUY_LIMIT_POWER_DIAMOND);
    Color::setLableShadows(*this, {"Text_1", "Text_2", "Text_4", "Text_5", "Text_6"});
    showBannerUntilClosed(*this);

    onClick(child<Button>("Button_1"), [this] { refill(); });
    onClick(child<Button>("Button_2"), [this] { raiseLimit(); });
    addEventListener(Event::UPDATA_POWER, [this] {
        showStamina();
        setEnabledButton();
    });
    showStamina();
    setOnSale(child<Button>("Button_2"), !isLimitAtMaximum(),
              isLimitAtMaximum() ? fmt::format("{}{}", Language::Game_max_power, Language::Game_Limit)
                                 : fmt::format("{}+{}", Language::Game_Limit, Config::BUY_LIMIT_POWER_ADD));
    child("Text_6").setVisible(stamina::held() > 0);
    setEnabledButton();
}

// This merely starts the payment. No stamina is added here, and the display follows when
// UPDATA_POWER arrives.
void PowerDialog::refill() {
    dPayCenter().pay(Config::PLAY_ID5);
    TalkingData::onPageStart(refillPage);
}

// The click is reported as a page start whatever comes of it, the purchase only once the diamonds
// are taken. The limit is tested before the payment, so at the maximum the player gets a tip and
// keeps the diamonds.
void PowerDialog::raiseLimit() {
    constexpr int price = Config::BUY_LIMIT_POWER_DIAMOND;
    TalkingData::onPageStart(limitPage);
    if (isLimitAtMaximum()) {
        TipsManager::ShowText(Language::MaxPowerLimit, tipSize);
    } else if (const std::optional<int> left = takeDiamondsOrOpenShop(price)) {
        // The last step may be shorter than the usual one: with a limit of 38, a step of 5 and a
        // maximum of 40, the result is 40 and not 43.
        const int limit =
            std::min(stamina::limit() + Config::BUY_LIMIT_POWER_ADD, Config::Maximum_physical_limit);
        // Saved before the event goes out, because listeners redraw the stamina on hearing it.
        sharedManager().saveData(Config::LIMITPOWER, limit);
        dipatchGlobalEvent(Event::UPDATA_POWER);
        TalkingData::onPurchase(limitPage, 1, price, *left);
        sharedManager().flush();
        dipatchGlobalEvent(inventory::diamonds.changed);
        TipsManager::ShowText(fmt::format("{}{}", Language::Buy_MaxPowerLimit, limit), tipSize);
    }
}

void PowerDialog::showStamina() {
    child<Text>("Text_2").setString(stamina::text());
    child<LoadingBar>("bar").setPercent(stamina::percent());
}

void PowerDialog::setEnabledButton() {
    const bool isFull = stamina::isFull();
    setOnSale(child<Button>("Button_1"), !isFull, isFull ? Language::Power_Mian : Language::Buy_Fatigue);
    child("Text_5").setVisible(!isFull);
    // This method runs again on each UPDATA_POWER, so the old timer is stopped first; otherwise
    // timers would pile up. At full stamina none is started.
    countdown.stop();
    if (!isFull)
        countdown = schedule([this] { scheduleTimeHandler(); }, 1);
}

// Ends the countdown once the stamina gained meanwhile would fill the bar. With 28 held and a
// limit of 30, a pending gain of 1 makes 29 and the timer goes on; a gain of 3 makes 31, is cut to
// 30, and stops it. With no gain, pending stays 0.
void PowerDialog::scheduleTimeHandler() {
    int pending = stamina::pendingGain();
    if (pending > 0)
        pending = std::min(pending + stamina::held(), stamina::limit());
    child<Text>("Text_5").setString(getTimeString(stamina::secondsLeft()));
    if (pending == stamina::limit()) {
        countdown.stop();
        child("Text_5").setVisible(false);
    }
}

} // namespace quillmora
