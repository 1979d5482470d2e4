/*
 * Gives a one-time reward to a player who has already bought something, and sends others to the
 * diamond shop. On timed channels the first opening saves an end time, and a tick each second
 * compares it with the clock to decide whether the hero is still included. Claiming saves the
 * goods, names them in a tip, tells the listeners and closes.
 */
#include "game/view/gift/FristGiftDialogTop.h"

#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Inventory.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/Functions.h"
#include "game/view/comm/Banner.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {
namespace {

constexpr int giftHero = 1101;
constexpr int giftBrushes = 5;
constexpr int giftStones = 2;
constexpr Timestamp windowSeconds = 86'400;

constexpr std::string_view untimedChannel = "qorv";
constexpr std::array<std::string_view, 2> englishChannels{untimedChannel, "overseas"};

// Any one of three saved marks is enough: the first gift, the star gift or a diamond purchase.
bool hasBoughtAnything() {
    const FristRecord taken = sharedManager().readData(Config::isFrist);
    return taken.frist == 1 || taken.fristStar == 1 || sharedManager().readData(Config::isDiamond) == 1;
}

// An English tip with the hero reads as the hero's name followed by "*1, Brush*5, Stone*2";
// without the hero it starts at "Brush".
std::string tipText(bool withHero) {
    const bool isEnglish = std::ranges::count(englishChannels, dPayCenter().platform) > 0;
    const std::string goods = isEnglish ? fmt::format("Brush*{}, Stone*{}", giftBrushes, giftStones)
                                        : fmt::format("刷子x{}, 复活石x{}", giftBrushes, giftStones);
    const std::string hero = roleData().at(giftHero).name + (isEnglish ? "*1, " : "英雄x1, ");
    return withHero ? hero + goods : goods;
}

} // namespace

void FristGiftDialogTop::onEnter() {
    const bool isTimed = dPayCenter().platform != untimedChannel;
    const bool isClaimable = hasBoughtAnything();
    if (isTimed)
        startCountdown();
    if (isClaimable || !isTimed) {
        hideCountdown();
        isInTime = true;
    }
    auto& button = child<Button>("Button_1");
    onClick(button, [this] { claim(); });
    button.setTitleText(isClaimable ? Language::Receive_Gifts : Language::Game_StoredValue)
        .setButtonEnabled(sharedManager().readData(Config::isfristTop) == 0);
    showBannerUntilClosed(*this, child<Control>("closeButton"));
}

void FristGiftDialogTop::startCountdown() {
    // Zero means that the window has not begun. The end is saved rather than the start, and later
    // openings leave it alone: an hour after the first one, 82,800 seconds remain.
    if (sharedManager().readData(Config::fristTime) == 0)
        sharedManager().saveData(Config::fristTime, wallClock() + windowSeconds, true);
    child<Text>("Text_1").setString(fmt::format("{}:", Language::Game_TimeReciprocal));
    schedule([this] { countDown(); }, 1);
    // Sets the text and isInTime at once, without waiting for a tick.
    countDown();
}

void FristGiftDialogTop::countDown() {
    const Timestamp remaining = sharedManager().readData(Config::fristTime) - wallClock();
    child<Text>("Text_2").setString(getTimeStringH(remaining));
    isInTime = remaining > 0;
    if (!isInTime)
        hideCountdown();
}

void FristGiftDialogTop::hideCountdown() {
    for (const char* part : {"Image_2", "Text_1", "Text_2"})
        child(part).setVisible(false);
}

void FristGiftDialogTop::claim() {
    // Asked again at the tap, and not taken from what onEnter found.
    if (!hasBoughtAnything()) {
        close();
        openDiamondShop();
        return;
    }
    // Off before anything is granted, so that a second tap can't claim twice. The saved isfristTop
    // keeps it off at later openings.
    child<Button>("Button_1").setButtonEnabled(false);
    // Out of time, addRole is not called at all. The tip names the hero only if addRole also
    // returned true.
    const bool withHero = isInTime && roleDataManager().addRole(giftHero);
    sharedManager().saveData(Config::Relive, sharedManager().readData(Config::Relive) + giftStones);
    sharedManager().saveData(Config::isfristTop, 1);
    // Last, as it flushes the entries above too.
    inventory::addItems(Config::TOOL_BRUSH, giftBrushes);
    TipsManager::ShowText(tipText(withHero), DPayCenter::grantTipSize);
    dipatchGlobalEvent(Event::UPDATA_FRISTGIFT_UI_Top);
    closeSoon();
}

} // namespace quillmora
