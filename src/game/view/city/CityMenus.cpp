/*
 * Builds everything that lies over the world map in one pass from the constructor: the background,
 * four menus anchored to the stage's edges, the power bar and the diamond counter. Visibility,
 * badges and the star total are worked out once, from the current level and the saved records.
 * After that, events and the share callback change the buttons, by stopping a pulse or hiding what
 * has been taken.
 */
#include "game/view/city/CityMenus.h"

#include "game/const/Csbs.h"
#include "game/const/Event.h"
#include "game/const/Picture.h"
#include "game/const/Sound.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/SignIn.h"
#include "game/util/Calendar.h"
#include "game/util/Display.h"
#include "game/util/Tween.h"
#include "game/view/comm/Counters.h"
#include "game/view/comm/PowerBar.h"
#include "game/view/dataCenter/FriendDataCenter.h"
#include "platform/core/Engine.h"
#include "sdk/DPayCenter.h"
#include "sdk/umengInterFace.h"

namespace quillmora {
namespace {

/// The heroes' button shows on the levels above this one.
constexpr int heroesPoint = 1003;
constexpr int starsPerLevel = 3;

// The button is returned so that the caller can go on to set its visibility, pulse or text.
Control& opens(Node& menu, std::string_view name, DialogName<> dialog) {
    auto& button = menu.child<Control>(name);
    onClick(button, [dialog] { dialogManager().open(dialog); });
    return button;
}

Control& leadsTo(Node& menu, std::string_view name, SceneName<> scene, const std::string& sound) {
    auto& button = menu.child<Control>(name);
    onClick(button, [scene] { sceneManager().changeScene(scene); }, {.url = sound});
    return button;
}

// Clears the old action and scale first, so repeated calls neither stack pulses nor leave the
// button at a size caught in mid-pulse. It stops every action on the button, so no other animation
// can share that node.
void setPulsing(Node& button, bool isPulsing) {
    button.stopAllActions();
    button.setScale(1);
    if (isPulsing)
        tween::pulse(button);
}

void showBadge(Node& badge, int count) {
    badge.setVisible(count > 0).child<Text>("Text").setString(count);
}

// The same step serves both ways: what is not on offer is hidden and still, what is on offer shows
// and pulses. The listener keeps a reference to the button it is registered on.
void offerGift(Node& button, bool isOffered, EventName<> taken) {
    const auto offer = [&button](bool isShown) { setPulsing(button.setVisible(isShown), isShown); };
    offer(isOffered);
    button.addEventListener(taken, [offer] { offer(false); });
}

void offerShare(Control& button) {
    button.setVisible(dPayCenter().isOpenUmeng && sharedManager().readData(Config::isMainShare) == 0);
    onClick(button, [&button] {
        // The answer may come after the map has gone, so the button is held weakly and hidden only
        // if it still exists. The flag is saved either way, which keeps the offer hidden the next
        // time the menus are built.
        umengInterFace::setShareContent(umengInterFace::mainShareImage, [shared = Weak<Node>(button)] {
            if (shared)
                shared->setVisible(false);
            sharedManager().saveData(Config::isMainShare, 1, true);
        });
        umengInterFace::openUmeng();
    });
}

// Refills the count only when the stored date is due, then moves that date to the end of today.
// Building the map again before then leaves a partly used count as it is.
void renewDailyVideos() {
    BrisoltRecord videos = sharedManager().readData(Config::Brisolt);
    if (!isDue(videos.date))
        return;
    videos.date = todayAt(24);
    videos.time = wallClock() - *videos.date;
    videos.times = videosPerDay;
    sharedManager().saveData(Config::Brisolt, videos, true);
}

void wireVideoButton(Node& button) {
    const auto refresh = [&button] {
        setPulsing(button, sharedManager().readData(Config::Brisolt).times > 0);
    };
    // Renewal comes before the first refresh, which reads the saved count to decide on the pulse.
    renewDailyVideos();
    refresh();
    button.setVisible(false).addEventListener(Event::UPDATA_BRISOLT_UI, refresh);
}

} // namespace

CityMenus::CityMenus(int curPoint) {
    add<Sprite>(Picture::RES_CITY_BG_PNG).stageTop();
    addLeftMenu();
    addRightMenu(curPoint);
    add<PowerBar>();
    addChild(createDiamondCounter());
    addRewardMenu(curPoint);
    addGiftMenu();
}

Node& CityMenus::addMenu(const std::string& layout) {
    return addChild(display::createUI(layout)).setName(layout);
}

void CityMenus::addLeftMenu() {
    Node& menu = addMenu(Csbs::NODE_LEFT_CSB).stageLeftBottom();
    opens(menu, "Button_1", dPayCenter().isFriends ? Dialog::Setting : Dialog::Settings);
    offerShare(menu.child<Control>("Button_2"));
    onClick(menu.child<Control>("Button_3"), FriendDataCenter::showFriends);
    menu.child("Button_3").setVisible(dPayCenter().isFriends);
    opens(menu, "Button_4", Dialog::playPack);
}

void CityMenus::addRightMenu(int curPoint) {
    Node& menu = addMenu(Csbs::NODE_RIGHT_CSB).stageRightBottom();
    // Level 1003 still hides the heroes and 1004 is the first to show them. The badge is a node of
    // its own, so hiding the button does not hide it; a count of 0 does.
    const bool hasHeroes = curPoint > heroesPoint;
    leadsTo(menu, "Button_1", Scene::Pet, Sound::SOUND_UI_HERO_SLIDE).setVisible(hasHeroes);
    showBadge(menu.child("Node_1"),
              hasHeroes ? static_cast<int>(roleDataManager().getPetTrainState().ids.size()) : 0);

    const bool hasChests = curPoint > Config::OPEN_KEY_POINT;
    leadsTo(menu, "Button_2", Scene::Key, Sound::SOUND_UI_LOTTERY_POPUP).setVisible(hasChests);
    showBadge(menu.child("Node_2"), hasChests ? sharedManager().readData(Config::KEY) : 0);
}

void CityMenus::addRewardMenu(int curPoint) {
    Node& menu = addMenu("node_menu1_base.csb").stageRightTop({-5, -300});
    // Shows the stars held against the most that the levels before the current one can give. Three
    // levels past FIRST_POINT make the total 9; the current level adds nothing until it is passed.
    opens(menu, "Panel_1", Dialog::showPoint)
        .child<Text>("Text_1")
        .setString(fmt::format("{}/{}", sharedManager().readData(Config::Star).count,
                               (curPoint - Config::FIRST_POINT) * starsPerLevel));

    const bool isSignDue = signIn::isDue();
    Node& sign = opens(menu, "Button_1", dPayCenter().isSign ? Dialog::signs : Dialog::sign);
    setPulsing(sign, isSignDue);
    sign.addEventListener(Event::UPDATA_SGIN_UI, [&sign] { setPulsing(sign, false); });
    setPulsing(opens(menu, "Button_4", Dialog::star), isSignDue);
    wireVideoButton(opens(menu, "Button_2", Dialog::brisolt));
}

void CityMenus::addGiftMenu() {
    Node& menu = addMenu("node_menu2_base.csb").stageLeftTop({3, -220});
    const FristRecord& taken = sharedManager().readData(Config::isFrist);
    // This gift depends on its own saved flag alone, while the next two share one record and also
    // need isIosPrice. Each listens for a separate event, so taking one leaves the others on
    // offer.
    offerGift(opens(menu, "Button_1", Dialog::fristGiftTop),
              sharedManager().readData(Config::isfristTop) == 0, Event::UPDATA_FRISTGIFT_UI_Top);
    offerGift(opens(menu, "Button_2", Dialog::fristGiftStar), dPayCenter().isIosPrice && taken.fristStar == 0,
              Event::UPDATA_FRISTGIFT_UI_Star);
    offerGift(opens(menu, "Button_3", Dialog::fristGift), dPayCenter().isIosPrice && taken.frist == 0,
              Event::UPDATA_FRISTGIFT_UI);
}

} // namespace quillmora
