#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillmora {

class DataValue;

/// The steps of a tutorial script. docs/formats.md gives each one's code and arguments.
namespace step {

/// A jump to n from 0 up goes on with the step after the n-th. These two go nowhere.
inline constexpr int stop = -1;
inline constexpr int retry = -2;

struct Jump {
    int target = stop;
};

struct Branch {
    enum class Question { levelPassed, signInDue, dialogOpen, boardTouched, toolSelected, toolUsed };

    Question question = Question::levelPassed;
    int ifYes = stop;
    int ifNo = stop;
    int levelId = 0;
};

struct Delay {
    double seconds = 0;
};

struct Finish {
    /// Counts the script as done in the save.
    bool saves = false;
    /// Goes on with the script whose number the save then holds.
    bool loads = false;
};

struct MapFinger {
    bool isShown = false;
};

struct Hint {
    std::string text;
    /// 0 for a hint that stays.
    double seconds = 0;
    /// The point of the window that `offset` counts from, as shares of its size.
    Vector2D anchor;
    Vector2D offset;
    double width = 0;
};

struct Hole {
    std::vector<std::string> path;
    Size size;
};

struct Highlight {
    enum class Until { tapInside, anyTap, laterStep, timeUp };

    Hole hole;
    /// Whether the path starts at the current dialog rather than at the scene.
    bool isInDialog = false;
    /// In degrees clockwise from pointing down; unset for no finger.
    std::optional<double> fingerTurn;
    /// From the hole's bottom left corner.
    Vector2D fingerOffset;
    Until until = Until::tapInside;
    double seconds = 0;
};

struct AwaitLevel {
    int levelId = 0;
};

struct AwaitLine {};

struct AwaitDialog {
    /// Empty for the closing of a dialog.
    std::string name;
};

enum class Dismiss { hint, mask, dialog };

struct Unknown {
    int code = 0;
};

} // namespace step

using Step = std::variant<step::Jump, step::Branch, step::Delay, step::Finish, step::MapFinger, step::Hint,
                          step::Hole, step::Highlight, step::AwaitLevel, step::AwaitLine, step::AwaitDialog,
                          step::Dismiss, step::Unknown>;
using StepScript = std::vector<Step>;

StepScript readStepScript(const DataValue& module);

/// The script of that name and number, such as "city" 3; empty when there is none.
StepScript loadStepScript(const std::string& name, int number);

} // namespace quillmora
