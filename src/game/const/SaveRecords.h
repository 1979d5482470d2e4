#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmora {

/// The stored name of an entry of the save, and the type of its value.
template <class Value>
struct SaveEntry {
    std::string_view name;
};

/// Seconds since the epoch; 0 for "not yet".
using SavedTime = std::int64_t;

/// What is saved of one level.
struct PointRecord {
    /// The best so far, 0 to 3.
    int star = 0;
    /// Its gate was unlocked.
    bool isOpen = false;

    bool operator==(const PointRecord&) const = default;
};

struct StarRecord {
    /// How many star rewards have been claimed.
    int starID = 0;
    /// The best stars of all levels together.
    int count = 0;
};

struct SignRecord {
    /// Days signed in this week.
    int day = 0;
    /// The local midnight from which the next sign is due; none before the first.
    std::optional<SavedTime> date;
    /// The moment of the last sign less `date`.
    SavedTime time = 0;
};

/// Each is 1 once that gift has been taken.
struct FristRecord {
    int frist = 0;
    int fristStar = 0;
};

/// The video reward.
struct BrisoltRecord {
    /// Rewards left until `date`.
    int times = 0;
    /// The moment of the next reset; none before the first.
    std::optional<SavedTime> date;
    /// The moment of writing less `date`.
    SavedTime time = 0;
    /// The goods that one video gives, and how many.
    int id = 0;
    int num = 0;
};

/// An owned hero.
struct PetRecord {
    int type = 0;
    /// Its row of `roleData()`, which changes with every level.
    int id = 0;
    /// It is its type's fighter in the team. A hero gained after the first of its type has none, which
    /// counts as false.
    std::optional<bool> embattle;

    bool isEmbattled() const { return embattle.value_or(false); }
};

/// A made-up row of the friends' ranking.
struct FriendRecord {
    std::string name;
    /// A level id, or a level number when below 1000.
    int checkPoint = 0;
    int starCount = 0;
};

/// The heroes of one type, in the order in which they were gained.
using PetRecords = std::vector<PetRecord>;
using FriendRecords = std::vector<FriendRecord>;
/// Tools and potions, by goods id.
using ItemCounts = std::map<int, int>;
/// The index of each tutorial's next script, by its name; 0 when absent.
using TutorialProgress = std::map<std::string, int>;

} // namespace quillmora
