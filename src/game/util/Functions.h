#pragma once

#include "platform/core/Environment.h"

#include <ranges>

namespace quillmora {

/// A whole number from `min` to `max`, from the game's one generator.
int random_range(int min, int max);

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
