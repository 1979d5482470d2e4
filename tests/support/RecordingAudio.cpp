/*
 * Notes music and effects instead of sounding them, and works out from the scheduler's clock
 * whether an effect still plays. Effects therefore end as frames are stepped, not as real time
 * passes.
 */
#include "support/RecordingAudio.h"

#include "platform/core/Scheduler.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillmora {

std::vector<std::string> RecordingAudio::takeEffects() {
    return std::exchange(effects, {});
}

int RecordingAudio::timesPlayed(const std::string& file) const {
    return static_cast<int>(std::ranges::count(effects, file));
}

void RecordingAudio::playMusic(const std::string& file, bool) {
    expectFile(file);
    musicFile = file;
    ++starts;
}

SoundId RecordingAudio::playEffect(const std::string& file, bool loop) {
    expectFile(file);
    effects.push_back(file);
    // Forgets effects that have run out, so the map does not grow with each one played.
    std::erase_if(endTimes, [now = scheduler().now()](const auto& effect) { return effect.second <= now; });
    const SoundId id{++lastId};
    // A looped effect has no end in time and plays until it is stopped. Another started at 2.5
    // ends at 3.5, and no longer plays at exactly 3.5.
    endTimes[id] = loop ? HUGE_VAL : scheduler().now() + 1;
    return id;
}

bool RecordingAudio::isEffectPlaying(SoundId id) const {
    return endTimes.contains(id) && scheduler().now() < endTimes.at(id);
}

void RecordingAudio::expectFile(const std::string& file) {
    // The insertion succeeds only for a new name, so a missing file is logged once, however often
    // it is played.
    if (checkedFiles.insert(file).second && !files().exists(file))
        logError("missing file {}", file);
}

} // namespace quillmora
