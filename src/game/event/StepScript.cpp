/*
 * Turns a tutorial script, stored as a data module of numbered lists, into typed steps.
 * loadStepScript() finds the module and readStepScript() passes each of its lists to readStep(),
 * where the code at number 0 picks the step type and the arguments after it fill the fields.
 * Arguments checks positions and jump targets on the way, so a short list or a bad jump is
 * reported against the value that caused it. Nothing is run here; the result is plain data.
 */
#include "game/event/StepScript.h"

#include "platform/core/Text.h"
#include "platform/storage/DataModule.h"

#include <array>

namespace quillmora {
namespace {

using Question = step::Branch::Question;
using Until = step::Highlight::Until;

/// The numbers that the scripts use, from 0.
enum class Code {
    // The position of each name is its number in the scripts, so a new code goes at the end; one
    // put in between would renumber all that follow.
    jump,
    delay,
    finish,
    ifLevelPassed,
    mapFinger,
    hint,
    awaitLevel,
    highlightInDialog,
    awaitLine,
    dismiss,
    awaitDialog,
    highlightInScene,
    ifSignInDue,
    ifDialogOpen,
    extraHole,
    unlessBoardTouched,
    unlessToolSelected,
    unlessToolUsed
};

/// A step's list, in which the code is number 0 and the arguments count from 1.
class Arguments {
public:
    // Only refers to the list, which must outlive this object.
    explicit Arguments(const DataValue& list) : list(list) {}

    const DataValue& operator[](std::size_t number) const {
        // A list of three values answers to 0, 1 and 2 and fails at 3. Surplus values are never
        // looked at.
        if (number >= list.items().size())
            list.fail("has too few arguments");
        return list.items()[number];
    }
    Vector2D pair(std::size_t first) const { return {(*this)[first].number(), (*this)[first + 1].number()}; }
    int target(std::size_t number) const {
        const DataValue& jump = (*this)[number];
        // The lowest target allowed is retry, -2; stop, -1, and step numbers from 0 up pass too.
        if (jump.integer() < step::retry)
            jump.fail("is no step to jump to");
        return jump.integer();
    }

private:
    const DataValue& list;
};

/// Anticlockwise round the window from its bottom left corner, and then its centre.
Vector2D anchorOf(int number) {
    constexpr std::array<Vector2D, 9> anchors{
        {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}, {0.5, 0.5}}};
    // Number 4 gives the top right corner and 8 the centre; anything outside 0 to 8 falls back to
    // the bottom left corner.
    return number >= 0 && number < std::ssize(anchors) ? anchors.at(number) : anchors.front();
}

std::optional<double> fingerTurnOf(int direction) {
    constexpr std::array<double, 4> turns{0, 180, 90, 270};
    // A direction outside 0 to 3 is how a script asks for no finger.
    if (direction < 0 || direction >= std::ssize(turns))
        return std::nullopt;
    return turns.at(direction);
}

Until untilOf(double mode) {
    // A positive mode is itself the time in seconds: 2.5 gives timeUp, and readHighlight() stores
    // the 2.5 as well. Of the rest, -1 and -2 have their own meanings, and 0 or any other negative
    // number waits for a tap inside.
    if (mode > 0)
        return Until::timeUp;
    return mode == -1 ? Until::anyTap : mode == -2 ? Until::laterStep : Until::tapInside;
}

step::Hole readHole(const Arguments& given) {
    return {split(given[1].text(), "+"), {given[2].number(), given[3].number()}};
}

step::Highlight readHighlight(const Arguments& given, bool isInDialog) {
    // Arguments 1 to 3 are laid out as for an extra hole, which is why readHole() serves both.
    // Then come the finger's direction, its offset as a pair, and the mode.
    const double mode = given[7].number();
    return {readHole(given), isInDialog,    fingerTurnOf(given[4].integer()),
            given.pair(5),   untilOf(mode), mode};
}

step::Finish readFinish(int kind) {
    // Kind 0 does both, 1 only saves, 2 only loads, and any other kind does neither.
    return {.saves = kind == 0 || kind == 1, .loads = kind == 0 || kind == 2};
}

Step readStep(const DataValue& list) {
    const Arguments given(list);
    // There is no default case: a number without a name here drops out of the switch and becomes
    // an Unknown step that keeps the number.
    switch (static_cast<Code>(given[0].integer())) {
    case Code::jump:
        return step::Jump{given.target(1)};
    case Code::delay:
        return step::Delay{given[1].number()};
    case Code::finish:
        return readFinish(given[1].integer());
    case Code::ifLevelPassed:
        return step::Branch{Question::levelPassed, given.target(2), given.target(3), given[1].integer()};
    case Code::mapFinger:
        return step::MapFinger{given[1].integer() == 1};
    case Code::hint:
        return step::Hint{given[1].text(), given[2].number(), anchorOf(given[3].integer()), given.pair(4),
                          given[6].number()};
    case Code::awaitLevel:
        return step::AwaitLevel{given[1].integer()};
    case Code::highlightInDialog:
        return readHighlight(given, true);
    case Code::awaitLine:
        return step::AwaitLine{};
    case Code::dismiss:
        // The argument is a position in step::Dismiss, so 0, 1 and 2 stand for hint, mask and
        // dialog, and their order is part of the script format.
        return static_cast<step::Dismiss>(given[1].integer());
    case Code::awaitDialog:
        return step::AwaitDialog{given[1].text()};
    case Code::highlightInScene:
        return readHighlight(given, false);
    case Code::ifSignInDue:
        return step::Branch{Question::signInDue, given.target(1), given.target(2)};
    case Code::ifDialogOpen:
        return step::Branch{Question::dialogOpen, given.target(1), given.target(2)};
    case Code::extraHole:
        return readHole(given);
    case Code::unlessBoardTouched:
        // The "unless" codes give the target for "no" first, while Branch takes "yes" first, hence
        // the swap. The list 15, 4, 9 goes to 9 if the board was touched and to 4 if not.
        return step::Branch{Question::boardTouched, given.target(2), given.target(1)};
    case Code::unlessToolSelected:
        return step::Branch{Question::toolSelected, given.target(2), given.target(1)};
    case Code::unlessToolUsed:
        return step::Branch{Question::toolUsed, given.target(2), given.target(1)};
    }
    return step::Unknown{given[0].integer()};
}

} // namespace

StepScript readStepScript(const DataValue& module) {
    StepScript script;
    // Each list yields exactly one step, even an unknown one, because jump targets count positions
    // in the script.
    for (const DataValue& list : module.items())
        script.push_back(readStep(list));
    return script;
}

StepScript loadStepScript(const std::string& name, int number) {
    // For "city" and 3 this is game.event.city_3.
    const std::string module = fmt::format("game.event.{}_{}", name, number);
    return dataModuleExists(module) ? readDataModule(module, readStepScript) : StepScript{};
}

} // namespace quillmora
