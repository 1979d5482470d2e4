#pragma once

#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// False, with the stamina store opened, when the player has less stamina than the battle costs.
[[nodiscard]] bool hasStaminaFor(int cost);

/// Where the stamina bar's bolt stands, from which a payment flies.
Vector2D staminaBarPoint();

/// What becomes of the payment when the icon goes before the bolt has reached it.
enum class IconGone {
    /// `onPaid` is not called.
    callsOff,
    /// `onPaid` is called all the same, when the bolt arrives.
    paysAnyway,
};

/// Shows the price of a battle being paid: a bolt flies as `flight` says, and then the icon, which
/// rests at scale 0.5, throbs once. Nothing is spent.
void flyStamina(const FlyToModel& flights, Node& icon, DropFlight flight, double settleSeconds,
                Callback onPaid, IconGone ifGone = IconGone::callsOff);

/// The same, with the bolt flying from the stamina bar to the icon.
void flyStaminaTo(const FlyToModel& flights, Node& icon, DropFlight flight, double settleSeconds,
                  Callback onPaid);

} // namespace quillmora
