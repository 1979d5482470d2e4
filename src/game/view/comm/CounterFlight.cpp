/*
 * Flies the icon of some goods to a total and announces the change only when it has landed.
 * `flyToCounter` finds the total's row in a table, completes the flight from it and hands over to
 * `flyToTotal`. That one chains what follows the landing: `onLanded`, the throb if there is an
 * icon for it, then the total's event and `onCounted`.
 */
#include "game/view/comm/CounterFlight.h"

#include "platform/action/Actions.h"

namespace quillmora {
namespace {

struct Counter {
    SaveEntry<int> entry;
    /// Its path in the UI layer.
    const char* icon;
    // The scale at which the flying icon arrives.
    double endScale;
    // Without a throb the total's event goes out directly after `onLanded`.
    bool throbs;
};

constexpr std::array counters{
    Counter{Config::YELLOW, "RuneCounters/Image_1", 0.5, true},
    Counter{Config::BLUE, "RuneCounters/Image_2", 0.5, true},
    Counter{Config::DIAMOND, "DiamondCounter/Panel_5/Image_2", 1, true},
    Counter{Config::POWER, "PowerBar/Panel_1/Image_1", 0.75, false},
    Counter{Config::LIMITPOWER, "PowerBar/Panel_1/Image_1", 1, false},
};

// Matches by the name of the save entry. A total without a row throws before any flight has begun.
const Counter& counterOf(const Total& total) {
    for (const Counter& counter : counters)
        if (counter.entry.name == total.entry.name)
            return counter;
    throw Error("no counter shows \"{}\"", total.entry.name);
}

} // namespace

// Takes 0.33 seconds in all before `onSettled` runs, and leaves the icon at scale 1 whatever it
// had before.
void throb(Node& icon, Callback onSettled) {
    icon.runAction(sequence(scaleTo(0.08, 1.3), scaleTo(0.25, 1), call(std::move(onSettled))));
}

void flyToCounter(const FlyToModel& flights, Reward goods, const Total& total, DropFlight flight,
                  CounterArrival arrival) {
    const Counter& counter = counterOf(total);
    Node& icon = flights.getScene().uiLayer.child(counter.icon);
    flight.to = icon.worldPosition();
    flight.endScale = counter.endScale;
    flyToTotal(flights, goods, total, flight, counter.throbs ? &icon : nullptr, std::move(arrival));
}

void flyToTotal(const FlyToModel& flights, Reward goods, const Total& total, DropFlight flight, Node* landing,
                CounterArrival arrival) {
    // Replaces any count and rise height that the caller put into the flight.
    flight.count = goods.count;
    flight.riseHeight = prizeRise;

    // Copies the event out of `total`, as the lambda runs after this function has returned.
    const auto count = [changed = total.changed, onCounted = std::move(arrival.onCounted)] {
        dipatchGlobalEvent(changed);
        if (onCounted)
            onCounted();
    };
    // The icon stands on the scene that carries the flight, so it outlives it.
    const auto land = [landing, count, onLanded = std::move(arrival.onLanded)] {
        if (onLanded)
            onLanded();
        if (landing)
            throb(*landing, count);
        else
            count();
    };
    flights.flyDropModel(goodsData().at(goods.id).frame(), flight, land);
}

} // namespace quillmora
