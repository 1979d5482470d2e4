/*
 * Keeps the last sign as its day number and the midnight that ended its date; the next is due from
 * that midnight on.
 */
#include "game/manager/SignIn.h"

#include "game/data/RewardTables.h"
#include "game/manager/SharedManager.h"
#include "game/util/Calendar.h"
#include "platform/core/Engine.h"

namespace quillmora::signIn {

bool isDue() {
    return quillmora::isDue(sharedManager().readData(Config::Sign).date);
}

int daysSigned() {
    const int day = sharedManager().readData(Config::Sign).day;
    return day >= signData().size() && isDue() ? 0 : day;
}

int sign() {
    // With seven rewards, day 3 leads to 4, and a full week leads back to 1.
    const int day = daysSigned() % signData().size() + 1;
    const Timestamp midnight = todayAt(24);
    sharedManager().saveData(Config::Sign, {.day = day, .date = midnight, .time = wallClock() - midnight});
    return day;
}

} // namespace quillmora::signIn
