#pragma once

#include "platform/core/Environment.h"

#include <ranges>

namespace quillmora {

/// A whole number from `min` to `max`, from the game's one generator.
int random_range(int min, int max);
/// Seeds the game's one generator with the game clock's time in whole seconds, so that the draws
/// that follow are the same for every start within one second.
void randomseedFromClock();

/// One element of a list that is not empty.
template <std::ranges::random_access_range List>
decltype(auto) randomElement(List& list) {
    return list[random_range(0, static_cast<int>(list.size()) - 1)];
}

/// "mm:ss"; whole hours wrap away.
std::string getTimeString(Timestamp seconds);
/// "hh:mm:ss"
std::string getTimeStringH(Timestamp seconds);

} // namespace quillmora
