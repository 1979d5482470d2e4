/*
 * Schedules local notifications for a player who is leaving. JCL_NotificationALL runs the
 * reminders in turn; they work out a wait in seconds from the wall clock, and from the save for
 * stamina and sign-in, then pass it to notificationMessage, which alone talks to the host.
 */
#include "sdk/PushService.h"

#include "game/manager/SharedManager.h"
#include "game/manager/Stamina.h"
#include "game/util/Calendar.h"
#include "platform/core/Engine.h"
#include "platform/host/HostBridge.h"

namespace quillmora {
namespace {

constexpr Timestamp minute = 60;
constexpr Timestamp hour = 60 * minute;

void remindOfFullStamina() {
    const int missing = stamina::limit() - stamina::held();
    // The step under way has already used part of its time: with 3 missing and 100 seconds gone,
    // the wait is three steps less 100 seconds.
    const Timestamp sinceLastStep = wallClock() - sharedManager().readData(Config::POWERTIME);
    if (missing > 0)
        PushService::notificationMessage("体力满了",
                                         Config::POWER_CD_TIME * minute * missing - sinceLastStep);
}

void remindOfGift(const std::string& message, int atHour) {
    if (const Timestamp wait = todayAt(atHour) - wallClock(); wait > 0)
        PushService::notificationMessage(message, wait);
}

void remindOfSignIn() {
    constexpr int lastEveningHour = 20;
    const Timestamp now = wallClock();
    // With no date saved the wait starts at 0. From 21:00 on it grows: at 21:30 a wait of 2.5
    // hours becomes 13, so the reminder comes at 10:30.
    Timestamp wait = sharedManager().readData(Config::Sign).date.value_or(now) - now;
    if (wait < 0)
        return;
    // Whoever leaves late is reminded in the morning rather than at midnight.
    if (const TimeOfDay clock = timeOfDay(); clock.hour > lastEveningHour)
        wait += 10 * hour + clock.minute * minute;
    PushService::notificationMessage("可以签到", wait);
}

} // namespace

void PushService::notificationMessage(const std::string& message, std::int64_t seconds, int repeatCount) {
    if (device().platform == "android")
        hostBridge().call({"pushMessage", {message, seconds, repeatCount}});
}

void JCL_NotificationALL() {
    remindOfFullStamina();
    remindOfGift("中午赠送体力", 12);
    remindOfGift("下午赠送体力", 18);
    remindOfSignIn();
}

} // namespace quillmora
