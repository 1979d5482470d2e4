/*
 * Runs the opening of chests, by single keys or by a one-key open of the page. Both ways go
 * through roll, award and openBox, so a prize is granted before its chest is seen to open. Prizes
 * with a dialog set isAnnouncing, which holds back further choices until endAnnouncement. chekPage
 * follows a prize's arrival or the end of its announcement and, once the page reports that it is
 * done, slides in the spare one and swaps the two pointers.
 */
#include "game/view/scene/KeyScene.h"

#include "game/audio/Audio.h"
#include "game/const/Config.h"
#include "game/const/Csbs.h"
#include "game/const/Event.h"
#include "game/const/Picture.h"
#include "game/const/Sound.h"
#include "game/event/EventHandle.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SharedManager.h"
#include "game/view/key/ChestPage.h"
#include "game/view/key/ChestPrize.h"
#include "game/view/key/KeyPanel.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "sdk/DPayCenter.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

constexpr const char* openAllPage = "一键开启";
constexpr double slideSeconds = 0.8;
/// A prize leaves its chest before the room darkens.
constexpr DialogOptions undimmed{.layerOpacity = 0};

} // namespace

void KeyScene::onEnter() {
    flights.emplace(*this);
    gLayer.add<Sprite>(Picture::RES_KEYBG_PNG).stageCenter();
    initButtonHandler();
    page = &createBoxPage("layer1");
    sparePage = &createBoxPage("layer2");
    sparePage->restPage();
    addEventListener(Event::UPDATA_Akey_OPEN, [this] { updateAKeyOpen(); });
    EventHandle::start(*this, "reward");
    QorvSdkData::showBanner();
}

void KeyScene::initButtonHandler() {
    addCountersAndReturnButton(Sound::SOUND_UI_LOTTERY_BACK);
    placeCounters(*this);
    keyPanel = &pLayer.add<KeyPanel>([this] { signHandlers(); });
    registerLayout(Csbs::NODE_KEYADD_CSB, *keyPanel);
    addEventListener(Event::UPDATA_KEY, [this] { showReturnButton(); });
    showReturnButton();
}

void KeyScene::showReturnButton() {
    // Without keys the way out is open. With keys in hand it stays hidden until a roll has come
    // back empty.
    layoutNode(Csbs::NODE_RETURN_CSB).setVisible(hasRunDry || inventory::held(inventory::keys) == 0);
}

ChestPage& KeyScene::createBoxPage(std::string pageName) {
    ChestPage& made = gLayer.add<ChestPage>([this](Chest& chest) { touchEndedHandler(chest); });
    made.setName(std::move(pageName));
    return made;
}

void KeyScene::touchEndedHandler(Chest& chest) {
    if (isBusy())
        return;
    if (inventory::held(inventory::keys) == 0) {
        keyPanel->showLack();
        return;
    }
    // The roll comes before the key is taken, so an empty draw costs nothing.
    const DropRow* const prize = roll();
    if (!prize)
        return;
    // The key goes quietly and the event is sent after award, so listeners find both the key and
    // the prize settled.
    inventory::addQuietly(inventory::keys, -1);
    award(chest, *prize);
    dipatchGlobalEvent(Event::UPDATA_KEY);

    const DropFlight toLock{.from = keyPanel->keyFlightStart(),
                            .to = chest.buttonPosition() - Vector2D{30, 0},
                            .scale = 1.1,
                            .riseScale = 1.2,
                            .endScale = 1.2,
                            .riseHeight = 0.5,
                            .riseTime = 0.1,
                            .moveTime = 0.2};
    // The callback refers to the chest and to the prize's table row, so both must outlive the
    // key's flight.
    flights->flyDropModel(Picture::RES_KEY_PNG, toLock, [this, &chest, prize] { openBox(chest, *prize); });
}

void KeyScene::signHandlers() {
    if (isBusy())
        return;
    // Asking for the payment opens nothing by itself; the chests open when UPDATA_Akey_OPEN
    // reaches updateAKeyOpen.
    dPayCenter().pay(Config::PLAY_ID303);
    TalkingData::onPageStart(openAllPage);
}

void KeyScene::updateAKeyOpen() {
    // No keys are spent here. If the third chest holds the first prize with a dialog, the loop
    // opens three and stops as busy with isOpeningAll still set, and endAnnouncement resumes it.
    // Running out of free chests or prizes clears the flag and ends the run. The loop relies on
    // claim() taking a chest out of firstFreeChest().
    isOpeningAll = !isSliding;
    while (isOpeningAll && !isBusy()) {
        Chest* const chest = page->firstFreeChest();
        const DropRow* const prize = chest ? roll() : nullptr;
        isOpeningAll = prize != nullptr;
        if (prize) {
            award(*chest, *prize);
            openBox(*chest, *prize);
        }
    }
}

const DropRow* KeyScene::roll() {
    // A stored POINT of 6 draws the prizes for level 5.
    const int lastPassed = sharedManager().readData(Config::POINT) - 1;
    const DropRow* const prize = DropDataCtrl::getPointDropData(lastPassed, timeTable);
    if (!prize) {
        hasRunDry = true;
        showReturnButton();
    }
    return prize;
}

void KeyScene::award(Chest& chest, const DropRow& prize) {
    chest.claim();
    // The next roll is given these counts; a prize not yet drawn from this page starts at 0.
    ++timeTable[prize.id];
    grantPrize(prize);
    // Set before the chest opens, so that other taps are refused even while the key is still on
    // its way.
    isAnnouncing = isAnnounced(prize);
}

void KeyScene::openBox(Chest& chest, const DropRow& prize) {
    if (isAnnounced(prize)) {
        announce(chest, prize);
        return;
    }
    chest.shake([this, &chest, &prize] {
        chest.playBoxEffect();
        flyPrize(*flights, prize, {.from = chest.worldPosition(), .scale = 0.3, .riseTime = 1},
                 [this] { chekPage(); });
    });
}

void KeyScene::announce(Chest& chest, const DropRow& prize) {
    // Opens the chest and returns its position in one go, so that the dialog can take it as its
    // starting point. A hero's chest springs open at once, while the others shake first.
    const auto springOpen = [&chest] {
        chest.playBoxEffect();
        audio().playSound(Sound::SOUND_RECEIVE);
        return chest.worldPosition();
    };
    if (prize.rwardType == PrizeKind::hero) {
        dialogManager().open(Dialog::showPet,
                             {.id = prize.type,
                              .isTween = false,
                              .startPoint = springOpen(),
                              .funCloseCallBack = [this] { endAnnouncement(); }},
                             undimmed);
        return;
    }
    // The item flies on from where the dialog showed it, and the announcement ends without waiting
    // for it to land.
    const auto collect = [this, &prize](Vector2D item) {
        flyPrize(*flights, prize, {.from = item, .scale = 2, .riseTime = 0.3, .moveTime = 0.5});
        endAnnouncement();
    };
    chest.shake([&prize, springOpen, collect] {
        dialogManager().open(Dialog::itemInfo,
                             {.goods = prize.type, .starPoint = springOpen(), .funCloseCallBack = collect},
                             undimmed);
    });
}

void KeyScene::endAnnouncement() {
    // This has to come first, as both calls below do nothing while the scene is busy. If chekPage
    // starts a slide, updateAKeyOpen finds isSliding set and clears isOpeningAll, so a one-key
    // open ends with its page.
    isAnnouncing = false;
    chekPage();
    if (isOpeningAll)
        updateAKeyOpen();
}

void KeyScene::chekPage() {
    if (isBusy() || !page->detectionBox())
        return;
    // Draw counts apply to a single page.
    timeTable.clear();
    isSliding = true;
    sparePage->runAction(moveTo(slideSeconds, {}));
    page->runAction(sequence(moveTo(slideSeconds, {stageWidth(), 0}), call([this] {
                                 audio().playSound(Sound::SOUND_UI_HERO_SLIDE);
                                 // The old page is reset when it has left the view and becomes the
                                 // spare. isSliding is cleared after the swap, so the next tap or
                                 // one-key open works on the new page.
                                 page->restPage();
                                 std::swap(page, sparePage);
                                 isSliding = false;
                             })));
}

} // namespace quillmora
