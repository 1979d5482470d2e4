#pragma once

#include "platform/core/Environment.h"

#include <optional>

namespace quillmora {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

/// Now, on the local clock.
TimeOfDay timeOfDay();

/// The moment at which the local clock shows that full hour today. 24 is the coming midnight, and
/// later hours are tomorrow's.
Timestamp todayAt(int hour);

/// The moment has come, or none was ever set.
bool isDue(std::optional<Timestamp> moment);

/// The video rewards that each day brings.
inline constexpr int videosPerDay = 8;

} // namespace quillmora
