#pragma once

#include <optional>

namespace quillmora {

/// Takes the price without a flush, so that it is stored together with what it buys, and gives back the
/// diamonds left. A player who is short of it is sent to the shop instead, and nothing is taken.
[[nodiscard]] std::optional<int> takeDiamondsOrOpenShop(int price);

} // namespace quillmora
