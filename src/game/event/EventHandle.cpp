/*
 * Steps through a tutorial script over a scene, ten times a second, pointing at nodes with a mask
 * and speaking through hints. Each tick hands the current step to the run() overload for its kind,
 * which either moves `idx` so that the loop goes on, or leaves it and is run again at the next
 * tick. Timed steps close the loop with `awaitsTimer` until a delayed callback moves on.
 * itEventData() only loads a script; begin() also starts the ticks.
 */
#include "game/event/EventHandle.h"

#include "game/event/HighlightMask.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SharedManager.h"
#include "game/manager/SignIn.h"
#include "game/view/base/BaseScene.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/comm/SpeakElves.h"
#include "platform/core/Log.h"
#include "platform/scene/Ancestry.h"

#include <utility>

namespace quillmora {
namespace {

using Question = step::Branch::Question;
using Until = step::Highlight::Until;

constexpr const char* nodeName = "tutorial";
/// A tick that runs more steps than this is going round in circles.
constexpr int mostStepsInTick = 1000;

int savedNumber(const std::string& name) {
    const TutorialProgress& progress = sharedManager().readData(Config::Events);
    return progress.contains(name) ? progress.at(name) : 0;
}

/// The node's bottom left corner in the window, as the node stands now: a pulsing button is taken at
/// its present scale.
Vector2D cornerOf(const Node& node) {
    return node.convertToWorldSpace({});
}

} // namespace

EventHandle& EventHandle::start(BaseScene& scene, const std::string& name, std::optional<int> number) {
    // No finger callback is passed, so MapFinger steps in a script started this way do nothing but
    // go on.
    EventHandle& runner = make(scene);
    runner.begin(name, number);
    // Not a tick later, or a touch could slip in ahead of the first mask.
    runner.runEvent();
    return runner;
}

EventHandle& EventHandle::make(BaseScene& scene, std::function<void(bool)> showMapFinger) {
    return scene.eLayer.add<EventHandle>(scene, std::move(showMapFinger));
}

EventHandle* EventHandle::of(const BaseScene& scene) {
    return dynamic_cast<EventHandle*>(scene.eLayer.getChildByName(nodeName));
}

EventHandle::EventHandle(BaseScene& scene, std::function<void(bool)> showMapFinger)
    : curScene(scene), showMapFinger(std::move(showMapFinger)), mask(add<HighlightMask>()),
      speakElves(add<SpeakElves>()) {
    setName(nodeName);
    // The event is only noted here; an AwaitLine step sees it at the next tick.
    addEventListener(BattleEvent::NEWBIE_EVENT, [this] { newbiestate = true; });
}

void EventHandle::itEventData(const std::string& name, std::optional<int> number) {
    eventName = name;
    eventNumber = number.value_or(savedNumber(name));
    data = loadStepScript(eventName, eventNumber);
    idx = 0;
    // Clears what the old script was waiting for, or the new one's first step could be taken for
    // one already under way.
    awaitsTimer = awaitsTouch = newbiestate = false;
}

void EventHandle::begin(const std::string& name, std::optional<int> number) {
    itEventData(name, number);
    schedule([this] { runEvent(); }, tickSeconds);
}

bool EventHandle::runEvent() {
    runSteps();
    // Judged anew at every tick, so the runner returns by itself after the dialog closes. The hint
    // is its child too and hides along with the mask.
    setVisible(!isCoveredByDialog());
    return isOver();
}

std::optional<Rect> EventHandle::hole() const {
    return mask.isShowing() ? std::optional(mask.getMaskRect()) : std::nullopt;
}

std::string EventHandle::position() const {
    // Steps are counted from 1 here: an `idx` of 3 in script 3 of "city" gives "city_3:4".
    return isOver() ? "" : fmt::format("{}_{}:{}", eventName, eventNumber, idx + 1);
}

void EventHandle::runSteps() {
    // A step that waits on a timer must not run again, or each tick would start another timer.
    for (int count = 0; !isOver() && !awaitsTimer; ++count) {
        // Two jumps that lead to each other would otherwise hold up this tick for ever.
        if (count == mostStepsInTick) {
            abandon("its jumps go round without a step that waits");
            return;
        }
        // A copy, since the step may load another script.
        const Step current = data[idx];
        if (std::visit([this](const auto& kind) { return run(kind); }, current) == Flow::wait)
            return;
    }
}

/// No touch ends a mask that stays on after its step. Over a dialog, such as the pause opened while level 2
/// waits between its two lessons, it would claim every button of the dialog outside the hole, and the
/// dialog would keep the touches in the hole from the game: there would be no way back to the battle.
/// Such a mask steps aside until the dialog has closed.
bool EventHandle::isCoveredByDialog() const {
    const DialogBase* top = dialogManager().topDialog();
    return lingers && mask.isVisible() && top && !isInside(target.get(), *top);
}

EventHandle::Flow EventHandle::run(const step::Jump& jump) {
    return gotoEvent(jump.target);
}

EventHandle::Flow EventHandle::run(const step::Branch& branch) {
    const std::optional<bool> holds = answer(branch);
    return holds ? gotoEvent(*holds ? branch.ifYes : branch.ifNo) : Flow::wait;
}

std::optional<bool> EventHandle::answer(const step::Branch& branch) const {
    switch (branch.question) {
    case Question::levelPassed:
        // The saved level itself is not passed yet: with 5 saved, level 4 is and level 5 is not.
        return branch.levelId < sharedManager().readData(Config::POINT);
    case Question::signInDue:
        return signIn::isDue();
    case Question::dialogOpen:
        return !dialogManager().curDialogName().empty();
    case Question::boardTouched:
        return global().touchStateElement;
    case Question::toolSelected:
        return global().touchStateTool;
    case Question::toolUsed:
        return global().touchStateToolUse;
    }
    // A question without a case above makes its branch wait and ask again at every tick.
    return std::nullopt;
}

EventHandle::Flow EventHandle::run(const step::Delay& delay) {
    return nextEventAfter(delay.seconds);
}

EventHandle::Flow EventHandle::run(const step::Finish& finish) {
    if (finish.saves) {
        TutorialProgress progress = sharedManager().readData(Config::Events);
        // Must be saved before the reload below, which takes its number from the save: a saved 2
        // becomes 3, and script 3 is loaded. If the step does not save, the same number is loaded
        // again.
        ++progress[eventName];
        sharedManager().saveData(Config::Events, progress, true);
    }
    if (!finish.loads)
        return nextEvent();
    itEventData(eventName);
    return Flow::goOn;
}

EventHandle::Flow EventHandle::run(const step::MapFinger& finger) {
    if (showMapFinger)
        showMapFinger(finger.isShown);
    return nextEvent();
}

EventHandle::Flow EventHandle::run(const step::Hint& hint) {
    speakElves.openHint(hint.text, stageSize().at(hint.anchor) + hint.offset, hint.width);
    // The script does not wait for this delay. Without a positive time the hint stays until
    // something else closes it, such as a Dismiss step.
    if (hint.seconds > 0)
        performWithDelay([this] { speakElves.closeHint(); }, hint.seconds);
    return nextEvent();
}

EventHandle::Flow EventHandle::run(const step::Hole& extra) {
    // A node that is not found adds no hole, and the script goes on.
    if (const Node* node = curScene.GetChildByScene(extra.path))
        mask.addMask({cornerOf(*node), extra.size});
    return nextEvent();
}

EventHandle::Flow EventHandle::run(const step::Highlight& highlight) {
    // This step runs once to open the mask and then at each tick until the touch; `awaitsTouch`
    // tells the two apart.
    if (!awaitsTouch)
        return openMask(highlight);
    // A target that no longer exists cannot be touched, so its loss ends the step just as a touch
    // does.
    if (target && !mask.wasTouched())
        return Flow::wait;
    mask.hide();
    return nextEvent();
}

EventHandle::Flow EventHandle::openMask(const step::Highlight& highlight) {
    Node* found = findTarget(highlight);
    if (!found || !found->getParent()->isShowing()) {
        logInfo("tutorial {} is skipped: it has nothing to point at", position());
        // A mask left on by an earlier step would otherwise stay over the scene.
        mask.hide();
        return nextEvent();
    }
    target = *found;
    // Set anew for each mask, since only one that outlives its step may be hidden beneath a
    // dialog.
    lingers = highlight.until == Until::laterStep;
    mask.show(highlight, cornerOf(*found));
    if (highlight.until == Until::laterStep)
        return nextEvent();
    if (highlight.until == Until::timeUp)
        return nextEventAfter(highlight.seconds, [this] { mask.hide(); });
    awaitsTouch = true;
    return Flow::wait;
}

Node* EventHandle::findTarget(const step::Highlight& highlight) const {
    if (!highlight.isInDialog)
        return curScene.GetChildByScene(highlight.hole.path);
    const DialogBase* dialog = dialogManager().curDialog();
    // With no dialog open there is no target, and openMask() skips the step.
    return dialog ? dialog->getChildByNameFo(highlight.hole.path) : nullptr;
}

EventHandle::Flow EventHandle::run(const step::AwaitLevel& level) {
    return nextEventIf(global().selChapterId == level.levelId);
}

EventHandle::Flow EventHandle::run(const step::AwaitLine& /*line*/) {
    // nextEvent() clears the flag, so a line accepted before the previous step ended that way does
    // not count.
    return nextEventIf(newbiestate);
}

EventHandle::Flow EventHandle::run(const step::AwaitDialog& dialog) {
    return nextEventIf(dialogManager().curDialogName() == dialog.name && dialogManager().isActionNotRun());
}

EventHandle::Flow EventHandle::run(step::Dismiss what) {
    if (what == step::Dismiss::hint)
        speakElves.closeHint();
    else if (what == step::Dismiss::mask)
        mask.hide();
    else if (what == step::Dismiss::dialog && dialogManager().curDialog())
        dialogManager().curDialog()->close();
    return nextEvent();
}

EventHandle::Flow EventHandle::run(const step::Unknown& unknown) {
    return abandon(fmt::format("there is no step code {}", unknown.code));
}

EventHandle::Flow EventHandle::nextEvent() {
    // Flags belong to one step; a leftover `awaitsTouch` would make the next Highlight skip
    // opening its mask.
    awaitsTimer = awaitsTouch = newbiestate = false;
    ++idx;
    return Flow::goOn;
}

EventHandle::Flow EventHandle::nextEventAfter(double seconds, Callback first) {
    awaitsTimer = true;
    performWithDelay(
        [this, first = std::move(first)] {
            // Runs before the script moves on, so a timed mask is gone by the time the next step
            // opens its own. That step runs at the following tick, not in this callback.
            if (first)
                first();
            nextEvent();
        },
        seconds);
    return Flow::wait;
}

EventHandle::Flow EventHandle::gotoEvent(int jump) {
    // The index stays, so the same step is run again at the next tick.
    if (jump == step::retry)
        return Flow::wait;
    // Stopping puts the index at the end, which isOver() reads as finished; other targets are
    // indexes from 0. Unlike nextEvent(), a jump keeps `newbiestate`, so a line accepted before it
    // still satisfies an AwaitLine that it lands on.
    idx = jump == step::stop ? data.size() : jump;
    return Flow::goOn;
}

EventHandle::Flow EventHandle::abandon(std::string_view reason) {
    // Logged first, because position() is empty once the script has been stopped.
    logError("tutorial {} is ended: {}", position(), reason);
    mask.hide();
    speakElves.closeHint();
    return gotoEvent(step::stop);
}

} // namespace quillmora
