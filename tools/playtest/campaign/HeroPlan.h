#pragma once

#include "game/data/RoleData.h"

#include <optional>

namespace quillmora {

/// The next thing on which a sensible player spends runes or diamonds.
struct HeroPlan {
    enum class Deal { buyHero, levelForRunes, levelForDiamonds };

    Deal deal;
    RoleRow hero;
};

/// A hero of every colour comes first, then levels for the weakest of the team; a gate that is in the
/// way comes before both. Nothing while the player cannot pay for that.
std::optional<HeroPlan> planForHeroes();

} // namespace quillmora
