/*
 * Shows a card for each row of the sign-in table and hands out the day's reward. Signing runs from
 * signHandler through saveData, which grants the reward at once and pops the tick, to updateData,
 * which tells the counters and announces it when the animation ends. Between the two the reward
 * waits in untold, and onExit tells the counters of whatever is left there. The derived dialog
 * uses saveData for several rows in a row.
 */
#include "game/view/sign/SignDialog.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Inventory.h"
#include "game/manager/SignIn.h"
#include "game/manager/TipsManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/Rewards.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <utility>

namespace quillmora {
namespace {

constexpr std::string_view tick = "Image_g";
constexpr double secondsBetweenTips = 0.3;
constexpr double secondsUntilTickReturns = 2.2;
constexpr int checkedOpacity = 64;

} // namespace

void SignDialog::onEnter() {
    Color::setLableShadows(*this, {"Text_title", "Text_day"});
    onClick(child<Button>("Button_1"), [this] { signHandler(); });
    for (const SignRow& row : signData())
        showDay(row);
    showState(statusGap);
    showBannerUntilClosed(*this, child<Control>("closeButton"));
}

void SignDialog::showDay(const SignRow& row) {
    Color::setLableShadows(
        {dayPart<Text>("Text_day", row.day)
             .setString(fmt::format("{} {} {}", Language::gm_di, row.day, Language::Game_Day)),
         dayPart<Text>("Text_", row.day).setString(row.num)});
    dayPart<Sprite>("Sprite_", row.day).displayFrame(goodsData().at(row.type).frame());
    // With three days signed, the ticks of days 1 to 3 show.
    dayPart(tick, row.day).setVisible(row.day <= signIn::daysSigned());
}

// The gap goes on both sides of the number: a space sets the count of days apart from the words,
// an empty gap joins them.
void SignDialog::showState(std::string_view gap) {
    const int days = signIn::daysSigned();
    const bool isDue = signIn::isDue();
    child<Text>("Text_day")
        .setString(days == 0 ? Language::Game_do_Sign.text()
                             : fmt::format("{1}{0}{2}{0}{3}", gap, Language::Game_Checked_Sign, days,
                                           Language::Game_Day));
    Button& button = child<Button>("Button_1");
    setTintedEnabled(button.setTitleText(isDue ? Language::Game_Sign : Language::Game_Checked_Sign), isDue)
        .setOpacity(isDue ? 255 : checkedOpacity);
}

void SignDialog::signHandler() {
    // sign() gives the day whose row is granted. It runs before showState, which reads the sign-in
    // state again.
    saveData(signData().at(signIn::sign()), true);
    showState("");
    dipatchGlobalEvent(Event::UPDATA_SGIN_UI);
}

// Rewards whose ticks have popped are already out of untold, so none is told twice.
void SignDialog::onExit() {
    // The counters must not keep the old totals of rewards whose ticks had not popped yet.
    for (const Reward reward : std::exchange(untold, {}))
        tellCounters(reward);
}

void SignDialog::saveData(const SignRow& row, bool isSign) {
    // A day of other goods gives nothing.
    if (inventory::isFirstGoods(row.type)) {
        // The grant does not wait for the animation, so closing the dialog early loses no reward.
        grantRewardQuietly({row.type, row.num}, "签到获得");
        untold.push_back({row.type, row.num});
    }
    // A sign-in goes on as soon as the tick has popped. Otherwise the tips are spaced by day: day
    // 1 waits 0 seconds more, day 3 waits 0.6 and day 7 waits 1.8, so they do not all come at
    // once.
    dayPart(tick, row.day)
        .setScale(0.05)
        .setVisible(true)
        .runAction(sequence(easeBackOut(scaleTo(0.3, 1.5)), easeBackOut(scaleTo(0.15, 1)),
                            delay(isSign ? 0 : secondsBetweenTips * (row.day - 1)),
                            call([this, row, isSign] { updateData(row, isSign); })));
}

void SignDialog::updateData(const SignRow& row, bool isSign) {
    const Reward reward{row.type, row.num};
    // Removes a single match. If two days give equal rewards, the entry of the one still waiting
    // stays.
    if (const auto found = std::ranges::find(untold, reward); found != untold.end())
        untold.erase(found);
    if (inventory::isFirstGoods(row.type)) {
        tellCounters(reward);
        announceReward(reward, "");
    } else {
        TipsManager::ShowText("", rewardTipSize);
    }
    // The tick of a sign-in stays; one popped for the whole week is hidden after its announcement.
    Node& mark = dayPart(tick, row.day).setVisible(isSign);
    if (row.day == signIn::daysSigned())
        mark.runAction(sequence(delay(secondsUntilTickReturns), show()));
}

} // namespace quillmora
