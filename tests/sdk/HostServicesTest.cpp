/*
 * Checks what the game asks of its host (adverts, statistics, reminders, sharing, reward videos,
 * the exit question) and what the host's answers change in the saved data. The recording host
 * keeps calls as text until takeCalls() hands them over and empties the list, so a comparison
 * covers just the calls since the one before. Answers return through the host inbox or through a
 * stored callback. The last test puts a DesktopHost in the recorder's place.
 */
#include "game/audio/Audio.h"
#include "game/const/BuildSettings.h"
#include "game/const/Event.h"
#include "game/util/Calendar.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostInbox.h"
#include "platform/storage/Files.h"
#include "sdk/DPayCenter.h"
#include "sdk/PushService.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"
#include "sdk/umengInterFace.h"
#include "support/GameTest.h"

#include <filesystem>

namespace quillmora {
namespace {

using Texts = std::vector<std::string>;

class HostServicesTest : public GameTest {
protected:
    // The base class has started the game by the time callsAtStart is filled, and taking the calls
    // here leaves the list empty for the test body.
    HostServicesTest() : GameTest({.platform = "android"}), callsAtStart(host().takeCalls()) {}

    void hostSays(const std::string& event) {
        hostInbox().post("hostCallGameFunction", event);
        step();
    }

    // Moves the clock to the given time of today and gives the reminders requested there. The
    // clock moves first because POWERTIME is set relative to it: 100 seconds of refilling have
    // then passed at the request.
    Texts remindersAt(int hour, int minute) {
        skipTime(todayAt(hour) + minute * 60 - wallClock());
        save(Config::POWERTIME, wallClock() - 100);
        JCL_NotificationALL();
        return host().takeCalls();
    }

    Texts callsAtStart;
};

TEST_F(HostServicesTest, AdvertisingAndAnalyticsReachOnlyAnAndroidHost) {
    // Eight requests, run again under each setting. Three battle counts go through the advert
    // between games, yet just one adGift is expected from them.
    const auto callAll = [this] {
        QorvSdkData::showBanner();
        QorvSdkData::hideBanner();
        for (const int battles : {0, 4, 5}) {
            dPayCenter().gameNumber = battles;
            QorvSdkData::advertiseBetweenGames();
        }
        TalkingData::onTaskFailed("Level1001", "怪物");
        TalkingData::onPageStart("购买体力");
        TalkingData::onPurchase("复活石", 1, 60, 40);
        return host().takeCalls();
    };
    EXPECT_EQ(callsAtStart, Texts{R"(initAdView("adStart"))"});
    EXPECT_EQ(callAll(),
              (Texts{R"(initBannerAdView("BottonCenter"))", R"(initBannerAdView("closeAd"))",
                     R"(initAdView("adGift"))", R"(eventStatistics("task_failed", "Level1001_怪物"))",
                     R"(eventStatistics("on_event", "购买体力_state_进入"))",
                     R"(eventStatistics("on_purchase", "复活石_1_60_40"))"}));
    // This setting alone, without a restart, cuts the host calls from six to three; on linux none
    // are left.
    dPayCenter().platform = "other";
    EXPECT_EQ(callAll().size(), 3U);
    restart({.platform = "linux"});
    EXPECT_EQ(callAll(), Texts{});
    EXPECT_EQ(remindersAt(9, 0), Texts{});
}

TEST_F(HostServicesTest, RemindersFollowStaminaAndTheClock) {
    save(Config::LIMITPOWER, 25);
    save(Config::POWER, 20);
    // Five points are missing and 100 seconds have gone by, so full stamina is 5 * 600 - 100 =
    // 2900 seconds away. From 11:00 it is 3600 seconds to noon and 25200 to 18:00.
    EXPECT_EQ(remindersAt(11, 0),
              (Texts{R"(pushMessage("体力满了", 2900, 1))", R"(pushMessage("中午赠送体力", 3600, 1))",
                     R"(pushMessage("下午赠送体力", 25200, 1))", R"(pushMessage("可以签到", 0, 1))"}));
    save(Config::POWER, 25);
    save(Config::Sign, {.date = todayAt(0)});
    EXPECT_EQ(remindersAt(18, 0), Texts{});
    save(Config::Sign, {.date = todayAt(24)});
    // From 20:59 to midnight, the saved sign date, it is 181 minutes, or 10860 seconds. At 21:15
    // midnight is 9900 seconds off, but the reminder is due after 13 hours, at 10:15 the next
    // morning.
    EXPECT_EQ(remindersAt(20, 59), Texts{R"(pushMessage("可以签到", 10860, 1))"});
    EXPECT_EQ(remindersAt(21, 15), Texts{R"(pushMessage("可以签到", 46800, 1))"});
}

TEST_F(HostServicesTest, SharingWaitsForItsFlag) {
    render();
    umengInterFace::screen();
    EXPECT_EQ(host().takeCalls(), Texts{});

    dPayCenter().isOpenUmeng = true;
    umengInterFace::screen();
    const std::string picture = writablePath() + "/share.png";
    const std::string text = fmt::format("《Quillmora》是一款连线消除+战斗玩法的休閒游戏!_Quillmora_{}_{}_0",
                                         BuildSettings::shareLink, picture);
    // The content is handed over before the share window is opened, and the text is compared as a
    // whole, with the picture's path in it.
    EXPECT_EQ(host().takeCalls(),
              (Texts{"setShareValue(\"" + text + "\", 0, callback)", R"(openShare("dhasda", 0, callback))"}));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(HostServicesTest, ProductsAreGrantedAtOnce) {
    save(Config::DIAMOND, 20);
    save(Config::POWER, 3);
    int diamondsWhenDone = 0;
    // The callback reads the saved balance itself, so 270 (20 + 250) proves that the grant is
    // stored before the callback runs.
    dPayCenter().pay(250, [&] { diamondsWhenDone = saved(Config::DIAMOND); });
    EXPECT_EQ(diamondsWhenDone, 270);
    EXPECT_EQ(saved(Config::isDiamond), 1);
    EXPECT_EQ(host().takeCalls(), Texts{R"(eventStatistics("on_reward", "250_人民币购买获得_270"))"});

    dPayCenter().pay(5);
    EXPECT_EQ(saved(Config::POWER), saved(Config::LIMITPOWER));

    const ShopRow& pack = *dPayCenter().getShopDataById(305);
    save(Config::Storage, {});
    dPayCenter().pay(305);
    EXPECT_FALSE(saved(Config::Storage).empty());
    EXPECT_EQ(tips(), Texts{"Congratulations, you get" + pack.des});

    // The first entry fixes the pair's type for the braced ones after it. Product 1008 is paid in
    // the same pass and must not send the event, so the count stays at 1.
    for (const auto& [product, event] : {std::pair{6, DPayCenter::movesGranted},
                                         {301, Event::UPDATA_POINT_UNLOCK},
                                         {302, Event::UPDATA_Akey_RECEIVE},
                                         {303, Event::UPDATA_Akey_OPEN},
                                         {304, Event::UPDATA_RAPID_ESCALATION}}) {
        int heard = 0;
        const Subscription listener = eventDispatcher().listen(event, [&] { ++heard; });
        dPayCenter().pay(product);
        dPayCenter().pay(1008);
        EXPECT_EQ(heard, 1) << product;
    }
}

TEST_F(HostServicesTest, APackGrantsOnlyDiamondsKeysFirstRunesAndTools) {
    save(Config::Storage, {});
    // The amounts differ, so a mix-up would show: 6 pays one diamond, 7 two keys, 114 and 117 the
    // runes, 63 and 66 go into the storage, and the other five ids must not appear there.
    const std::vector<Reward> goods{{6, 1},  {7, 2},   {114, 3}, {117, 4},  {63, 5},   {66, 6},
                                    {67, 7}, {115, 8}, {118, 9}, {120, 10}, {1001, 11}};
    const int diamonds = saved(Config::DIAMOND);
    const int keys = saved(Config::KEY);
    const int yellow = saved(Config::YELLOW);
    const int blue = saved(Config::BLUE);
    EXPECT_EQ(DPayCenter::getToolsDataAndUpdate(goods, "all"), "Congratulations, you getall");
    EXPECT_EQ(saved(Config::DIAMOND), diamonds + 1);
    EXPECT_EQ(saved(Config::KEY), keys + 2);
    EXPECT_EQ(saved(Config::YELLOW), yellow + 3);
    EXPECT_EQ(saved(Config::BLUE), blue + 4);
    EXPECT_EQ(saved(Config::Storage), (ItemCounts{{63, 5}, {66, 6}}));
}

TEST_F(HostServicesTest, APackNeverWrapsATotalRound) {
    constexpr int most = std::numeric_limits<int>::max();
    // One below the largest int, so adding 250 would overflow. The total must stop at the limit,
    // and still be there after the restart.
    save(Config::DIAMOND, most - 1);
    dPayCenter().pay(250);
    restartAfterKill();
    EXPECT_EQ(saved(Config::DIAMOND), most);
}

TEST_F(HostServicesTest, OnlyAWatchedVideoIsRewarded) {
    save(Config::DIAMOND, 0);
    DPayCenter::brisoltHandler();
    EXPECT_EQ(host().takeCalls(), Texts{"showVideoPop(callback)"});
    // A failure, a success for another name, a cut-off event and an empty one: none may use up one
    // of the 8 turns.
    for (const char* event : {"failed_0_brisolt", "sucess_0_other", "sucess", ""})
        hostSays(event);
    run(2);
    EXPECT_EQ(saved(Config::Brisolt).times, 8);

    hostSays("sucess_0_brisolt");
    run(1.1);
    EXPECT_EQ(saved(Config::DIAMOND), 25);
    EXPECT_EQ(saved(Config::Brisolt).times, 7);
    EXPECT_EQ(saved(Config::Brisolt).date, todayAt(24) + 4 * 3600);
    EXPECT_EQ(tips(), Texts{"Congratulations, you get25 Diamond"});
    EXPECT_EQ(
        host().takeCalls(),
        Texts{
            R"(eventStatistics("task_completed", "the chances of watching ad to get free diamonds : 3  1"))"});

    // No answer is posted here: on linux the handler alone leads to the reward, taking 25 diamonds
    // to 50 and 7 turns to 6.
    device().platform = "linux";
    DPayCenter::brisoltHandler();
    run(1.1);
    restartAfterKill();
    EXPECT_EQ(saved(Config::DIAMOND), 50);
    EXPECT_EQ(saved(Config::Brisolt).times, 6);
}

TEST_F(HostServicesTest, AWatchedVideoIsPaidForAfterItsSceneHasGone) {
    save(Config::DIAMOND, 0);
    hostSays("sucess_0_brisolt");
    // The scene changes before the payment is due, so the payment must not depend on the scene
    // that was open when the event came.
    enterBlankScene();
    run(1.1);
    EXPECT_EQ(saved(Config::DIAMOND), 25);
    EXPECT_EQ(saved(Config::Brisolt).times, 7);
}

TEST_F(HostServicesTest, TheExitEventAsksUnderTheAppsName) {
    // The title is the event's second part, except when the third is "ft", which gives Quillmora
    // instead.
    for (const auto& [event, title] : {std::pair{"exits_Name_x", "Name"}, {"exits_Name_ft", "Quillmora"}}) {
        hostSays(event);
        run(popInSeconds);
        EXPECT_EQ(textAt("Text_1"), title);
        press("Button_canel");
        EXPECT_FALSE(isOpen(Dialog::GameExit));
        EXPECT_EQ(host().takeCalls(), Texts{R"(initAdView("adGift"))"});
    }
}

TEST_F(HostServicesTest, OneChannelFollowsTheHostsMusicSwitch) {
    // The script in the writable folder takes effect when the game starts, which is why a restart
    // follows.
    writeFile(writablePath() + "src/sdk/DPayCenter.lua", "return { platform = 'gamesample' }");
    restart();
    EXPECT_EQ(host().takeCalls(), Texts{"isMusicEnabledOFF(callback)"});
    // An unknown answer counts as off, and "open" comes last to show that the switch also turns
    // back on.
    for (const auto& [answer, on] : {std::pair{"off_1", 0}, {"what_1", 0}, {"open_1", 1}}) {
        host().callbacks.at("isMusicEnabledOFF")(answer);
        EXPECT_EQ((std::array{audio().bgm, saved(Config::bgm), saved(Config::sound)}),
                  (std::array{on, on, on}));
        EXPECT_EQ(speaker().music(), "");
    }
}

TEST_F(HostServicesTest, TheDesktopHostStandsInForThePhones) {
    DesktopHost desktop;
    // The environment holds a bare pointer to a local object, so the recorder is put back at the
    // end, before desktop is destroyed.
    environment().host = &desktop;
    EXPECT_EQ(desktop.deviceId(), DesktopHost().deviceId());

    bool hasShared = false;
    dPayCenter().isOpenUmeng = true;
    umengInterFace::setShareContent(umengInterFace::mainShareImage, [&] { hasShared = true; });
    umengInterFace::openUmeng();
    DPayCenter::brisoltHandler();
    run(1.1);
    EXPECT_TRUE(hasShared);
    EXPECT_EQ(saved(Config::Brisolt).times, 7);

    desktop.loseWindow();
    step();
    // Only the start of the line is compared, since the delay that follows depends on the time of
    // day.
    EXPECT_TRUE(logLines().back().starts_with("host: pushMessage(\"可以签到\", ")) << logLines().back();

    desktop.pressBack();
    run(2 * popInSeconds);
    // Going back only opens the question; the wish to quit appears once it is confirmed.
    EXPECT_FALSE(desktop.wantsToQuit());
    press("Button_sucess");
    EXPECT_TRUE(desktop.wantsToQuit());
    environment().host = &host();
}

} // namespace
} // namespace quillmora
