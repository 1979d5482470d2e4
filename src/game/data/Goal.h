#pragma once

#include <string>
#include <vector>

namespace quillmora {

struct TollgateRow;

/// One of the up to three things that a level asks for.
struct Goal {
    /// The `id` of the goal of defeating monsters.
    static constexpr int monster = 0;

    /// The goods to remove or collect.
    int id = monster;
    /// How many are still needed.
    int num = 0;

    bool isMet() const { return num <= 0; }
    bool isMonster() const { return id == monster; }
    bool isColour() const;
    std::string frame() const;

    bool operator==(const Goal&) const = default;
};

/// In the order in which every screen shows them: the monsters first.
using Goals = std::vector<Goal>;

Goals goalsOf(const TollgateRow& tollgate);
/// Whether a goal of a kind, such as `&Goal::isMonster`, is not yet met.
bool isAnyOpen(const Goals& goals, bool (Goal::*isOfKind)() const);

} // namespace quillmora
