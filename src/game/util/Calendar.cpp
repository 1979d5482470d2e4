/*
 * Answers questions about the local date and time from the game clock, which it reads anew for
 * each call.
 */
#include "game/util/Calendar.h"

#include "platform/core/Engine.h"

#include <ctime>

namespace quillmora {
namespace {

std::tm localNow() {
    const std::time_t now = wallClock();
    std::tm date{};
    localtime_r(&now, &date);
    return date;
}

} // namespace

bool isDue(std::optional<Timestamp> moment) {
    return !moment || wallClock() >= *moment;
}

TimeOfDay timeOfDay() {
    const std::tm now = localNow();
    return {now.tm_hour, now.tm_min};
}

Timestamp todayAt(int hour) {
    std::tm date = localNow();
    date.tm_hour = hour;
    date.tm_min = 0;
    date.tm_sec = 0;
    // Summer time may begin or end before that hour.
    date.tm_isdst = -1;
    // `mktime` carries surplus hours into the date, so hour 26 on the 5th becomes 02:00 on the
    // 6th.
    return std::mktime(&date);
}

} // namespace quillmora
