#pragma once

#include "platform/core/Environment.h"

/// The arithmetic of stamina, which the bar, the store and the notifications share.
namespace quillmora::stamina {

int held();
int limit();
bool isFull();
/// Of the limit; above 100 after a potion or a prize.
double percent();
/// Such as "20/25".
std::string text();

/// What the whole regeneration steps since "powerTime" would add, before the limit is applied.
int pendingGain();
/// Until the running step is complete.
Timestamp secondsLeft();

} // namespace quillmora::stamina
