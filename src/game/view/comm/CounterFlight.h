#pragma once

#include "game/manager/Inventory.h"
#include "game/view/comm/FlyToModel.h"

namespace quillmora {

/// How high a prize rises before it flies off.
inline constexpr double prizeRise = 35;

/// An icon swells and settles, as when something lands on it.
void throb(Node& icon, Callback onSettled);

struct CounterArrival {
    Callback onLanded;
    /// When the counter has shown its new total.
    Callback onCounted;
};

/// Flies goods that are saved already to their total's counter at the top of the scene, which hears of
/// them only then. That counter's place and scale complete the flight.
void flyToCounter(const FlyToModel& flights, Reward goods, const Total& total, DropFlight flight,
                  CounterArrival arrival = {});
/// The same, to the end that the flight names. The icon that it lands on, if any, swells first.
void flyToTotal(const FlyToModel& flights, Reward goods, const Total& total, DropFlight flight, Node* landing,
                CounterArrival arrival = {});

} // namespace quillmora
