#pragma once

#include "game/event/StepScript.h"
#include "platform/scene/Node.h"

namespace quillmora {

class BaseScene;
class HighlightMask;
class SpeakElves;

/// Runs a tutorial script over a scene, from whose effect layer it shows its mask and its hints.
class EventHandle final : public Node {
public:
    static constexpr double tickSeconds = 0.1;

    /// Gives the scene a runner, which begins with that script at once. Without a number, it is the
    /// next one of that name according to the save.
    static EventHandle& start(BaseScene& scene, const std::string& name, std::optional<int> number = {});
    /// Gives the scene a runner with no script yet, beneath whatever the scene shows on its effect
    /// layer afterwards.
    static EventHandle& make(BaseScene& scene, std::function<void(bool)> showMapFinger = {});
    /// The scene's runner, or null.
    static EventHandle* of(const BaseScene& scene);

    EventHandle(BaseScene& scene, std::function<void(bool)> showMapFinger);

    /// Loads a script and goes back to the first step. The mask and the hint stay as they are.
    void itEventData(const std::string& name, std::optional<int> number = {});
    /// Loads the script and runs it every tick from now on.
    void begin(const std::string& name, std::optional<int> number = {});
    /// Runs steps until one waits. True once the script is over.
    bool runEvent();

    /// Where the player may touch now; unset while that is anywhere.
    std::optional<Rect> hole() const;
    /// The script and the step that waits, such as "city_3:4"; empty once the script is over.
    std::string position() const;

private:
    enum class Flow { goOn, wait };

    Flow run(const step::Jump& jump);
    Flow run(const step::Branch& branch);
    Flow run(const step::Delay& delay);
    Flow run(const step::Finish& finish);
    Flow run(const step::MapFinger& finger);
    Flow run(const step::Hint& hint);
    Flow run(const step::Hole& extra);
    Flow run(const step::Highlight& highlight);
    Flow run(const step::AwaitLevel& level);
    Flow run(const step::AwaitLine& line);
    Flow run(const step::AwaitDialog& dialog);
    Flow run(step::Dismiss what);
    Flow run(const step::Unknown& unknown);

    void runSteps();
    Flow openMask(const step::Highlight& highlight);
    Node* findTarget(const step::Highlight& highlight) const;
    /// Unset while the question is still open.
    std::optional<bool> answer(const step::Branch& branch) const;
    bool isCoveredByDialog() const;

    Flow nextEvent();
    Flow nextEventIf(bool isDone) { return isDone ? nextEvent() : Flow::wait; }
    Flow nextEventAfter(double seconds, Callback first = {});
    Flow gotoEvent(int jump);
    Flow abandon(std::string_view reason);
    bool isOver() const { return idx >= data.size(); }

    BaseScene& curScene;
    const std::function<void(bool)> showMapFinger;
    HighlightMask& mask;
    SpeakElves& speakElves;
    /// What the mask's hole lies on.
    Weak<Node> target;
    /// The mask stays on after its step has gone on.
    bool lingers = false;

    std::string eventName;
    int eventNumber = 0;
    StepScript data;
    /// From 0.
    std::size_t idx = 0;
    bool awaitsTimer = false;
    bool awaitsTouch = false;
    /// The battle has accepted a line since the script last went on to its next step.
    bool newbiestate = false;
};

} // namespace quillmora
