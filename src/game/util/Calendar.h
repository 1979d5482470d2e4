#pragma once

#include "platform/core/Environment.h"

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

} // namespace quillmora
