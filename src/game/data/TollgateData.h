#pragma once

#include "game/data/DataTable.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace quillmora {

/// A hero gate: the player must own `count` heroes of at least `level`.
struct RoleCondition {
    int count = 0;
    int level = 0;
};

struct ScoreRules {
    /// For each colour piece removed, before the line's ratio.
    int base = 0;
    /// For each move left at the win.
    int step = 0;
    /// The longest lines whose ratios are still 1, 1.2 and 1.5; beyond them it is 2.
    std::array<int, 3> multiple{};
    /// The scores that earn one, two and three stars.
    std::array<int, 3> star{};
};

/// One level.
struct TollgateRow {
    int id = 0;
    std::string sceneID;
    /// The number on its button.
    int pointNum = 0;
    std::string pointName;
    std::string mapID;
    std::string barID;
    std::optional<RoleCondition> condition;
    /// The stars that its gate asks for; `condition` comes first.
    std::optional<int> star;
    /// Its cost in stamina.
    int power = 0;
    int moves = 0;
    /// How many to remove or collect, by goods id.
    std::map<int, int> target;
    /// How many monsters to defeat.
    int targetmonster = 0;
    /// In the order in which they enter.
    std::vector<int> monsterID;
    /// Its set of `widgetGenerate()`.
    int generate = 0;
    /// Its group of `widgetDropData()`.
    int widgetDrop = 0;
    /// Keys for the first win.
    int key = 0;
    ScoreRules score;
    /// Free uses, by goods id; all four tools are listed.
    std::map<int, int> tool;
};

const DataTable<TollgateRow>& tollgateData();

} // namespace quillmora
