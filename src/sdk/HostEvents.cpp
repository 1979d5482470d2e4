#include "sdk/HostEvents.h"

#include "game/audio/Audio.h"
#include "game/const/Event.h"
#include "game/const/Language.h"
#include "game/manager/DialogManager.h"
#include "game/manager/FirstSheets.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/Calendar.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostInbox.h"
#include "sdk/DPayCenter.h"
#include "sdk/PushService.h"
#include "sdk/QorvSdkData.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

/// Four o'clock tomorrow morning.
constexpr int videoResetHour = 28;
constexpr double videoRewardDelay = 1;

/// The rewards of watched videos, each paid a moment after its report. No scene holds the wait,
/// so that a change of scene within it cannot lose a reward.
struct PendingVideos {
    std::map<int, Subscription> waits;
    int lastId = 0;
};

void rewardVideo() {
    BrisoltRecord videos = sharedManager().readData(Config::Brisolt);
    videos.date = todayAt(videoResetHour);
    videos.time = wallClock() - *videos.date;
    videos.times = std::max(videos.times - 1, 0);
    // The grant flushes this too, so that a crash cannot use up a video without its reward.
    sharedManager().saveData(Config::Brisolt, videos);
    dipatchGlobalEvent(Event::UPDATA_BRISOLT_UI);

    const std::string des = fmt::format("{} {}", videos.num, Language::Game_Diamond);
    TipsManager::ShowText(DPayCenter::getToolsDataAndUpdate({{videos.id, videos.num}}, des),
                          DPayCenter::grantTipSize);
    TalkingData::onTaskCompleted(
        fmt::format("{} {}", Language::Video_Num_diamonds, videosPerDay - videos.times));
}

void rewardVideoSoon() {
    PendingVideos& pending = service<PendingVideos>();
    const int id = ++pending.lastId;
    pending.waits[id] = scheduler().after(videoRewardDelay, [id] {
        service<PendingVideos>().waits.erase(id);
        rewardVideo();
    });
}

void offerExit(const std::string& appName) {
    // Asked for during the update, the dialog comes before start-up has loaded its pictures.
    firstSheets::load();
    dPayCenter().app_name = appName;
    QorvSdkData::initAdView(AdPlace::gift);
    dialogManager().open(Dialog::GameExit);
}

void followHostMusicSwitch(const std::string& answer) {
    const std::string word = answer.substr(0, answer.find('_'));
    if (word == "off") {
        audio().stopAllSounds();
        audio().stopMusic();
        audio().bgm = audio().sound = 0;
    } else if (word == "open") {
        audio().bgm = audio().sound = 1;
    }
    sharedManager().saveData(Config::bgm, audio().bgm);
    sharedManager().saveData(Config::sound, audio().sound, true);
}

} // namespace

void hostCallGameFunction(const std::string& event) {
    std::vector<std::string> pieces = split(event, "_");
    pieces.resize(3);
    const std::string& type = pieces[0];
    const std::string& result = pieces[1];
    const std::string& platform = pieces[2];

    if (type == "exits")
        offerExit(platform == "ft" ? "Quillmora" : result);
    if (platform == "brisolt" && type == "sucess")
        rewardVideoSoon();
    else if (platform == "brisolt")
        dipatchGlobalEvent(Event::UPDATA_BRISOLT_UI);
}

void answerHost() {
    hostInbox().define(HostInbox::eventFunction, hostCallGameFunction);
}

void connectToHost() {
    hostInbox().define(HostInbox::leavingFunction, [](const std::string&) { JCL_NotificationALL(); });
    if (dPayCenter().platform == "gamesample" && device().platform == "android")
        hostBridge().call({"isMusicEnabledOFF", {followHostMusicSwitch}});
}

} // namespace quillmora
