#include "playtest/monkey/Monkey.h"

#include "game/event/EventHandle.h"
#include "game/manager/SharedManager.h"
#include "game/view/battle/ElementLayer.h"
#include "platform/core/Scheduler.h"
#include "platform/host/HostInbox.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/EditBox.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/campaign/Pupil.h"
#include "playtest/monkey/Saves.h"

namespace quillmora {
namespace {

/// A restart is no way out of a scene, so only a scene that was entered this recently is restarted.
constexpr double freshSceneSeconds = 60;
constexpr double boredomSeconds = 90;
constexpr int levelCount = Config::LAST_POINT - Config::FIRST_POINT + 1;
constexpr std::array typedTexts{"Ada",    "\b\b", "\n", "名字", " ", "10001", "a name that is far too long",
                                "'%s{}\""};

void collectTouchable(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible())
        return;
    if (node.hasTouchListener() && Rect{{}, stageSize()}.contains(node.worldBounds().center()))
        found.push_back(&node);
    for (const Node* child : node.getChildren())
        collectTouchable(*child, found);
}

std::string pathOf(const Node& node) {
    return node.getParent() ? pathOf(*node.getParent()) + "/" + node.getName() : "";
}

/// A button that closes, goes back or starts a battle, or the level under the map's finger.
bool leadsOut(const Node* node) {
    constexpr std::array ends{"closeButton", "Button_close", "ReturnButton/Button_1", "Node_btn/Button_1"};
    const std::string path = pathOf(*node);
    return (node->getParent() && node->getParent()->getChildByName("finger")) ||
           std::ranges::any_of(ends, [&](const char* end) { return path.ends_with(end); });
}

} // namespace

Monkey::Monkey(std::uint32_t seed, std::map<std::string, int>& visits) : dice(seed), watchdog(visits) {
    const int levelsWon = dice.anyOf(std::array{0, 0, dice.between(3, 14), dice.between(6, levelCount - 1),
                                                10 * dice.between(1, 9), levelCount});
    if (levelsWon > 0)
        makeUpSave(levelsWon, dice);
    if (dice.chance(0.6))
        makeUpBuildFlags(writablePath(), dice);
    restart({.seed = seed,
             .width = dice.chance(0.5) ? 640 : Config::DATA_DESIGN_WIDTH,
             .platform = dice.anyOf(std::array{"linux", "linux", "android", "windows"})});
}

void Monkey::play(int minutes) {
    try {
        while (now() < minutes * 60 || watchdog.secondsInScene(now()) > freshSceneSeconds) {
            act();
            if (const auto errors = takeErrors(); !errors.empty())
                throw Error("{}", errors.front());
            watchdog.check(now());
        }
    } catch (const Error& error) {
        throw Error("after {:.0f} s, in {} {}: {}", now(), sceneManager().currentSceneName(),
                    dialogManager().curDialogName(), error.what());
    }
}

void Monkey::act() {
    if (dice.chance(0.004) && watchdog.secondsInScene(now()) < freshSceneSeconds)
        startAgain();
    else if (dice.chance(0.005))
        jumpClock();
    else if (dice.chance(0.005))
        hearFromOutside();
    else if (focusedEditBox() && dice.chance(0.7))
        type(dice.anyOf(typedTexts));
    else if (!(wantsOut() && followTutorial(*this)) && !playLine())
        touchSomething();
    run(dice.chance(0.4) ? dice.real(0, 0.1) : dice.real(0, dice.chance(0.9) ? 0.8 : 4));
}

void Monkey::touchSomething() {
    const Vector2D target = anyTarget();
    const double kind = dice.real();
    if (kind < 0.6) {
        quickTap(target);
    } else if (kind < 0.75) {
        quickTap(target);
        step(dice.between(0, 6));
        quickTap(dice.chance(0.5) ? target : anyTarget());
    } else if (kind < 0.9) {
        // Upwards leads back to the start of the map, where a level is open.
        drag(target, wantsOut() ? Vector2D{target.x, stageSize().height} : anyPoint(), dice.between(1, 20));
    } else {
        touch(TouchPhase::began, target);
        run(dice.real(0, 2));
        touch(dice.chance(0.5) ? TouchPhase::cancelled : TouchPhase::ended, target);
    }
}

/// Without good lines it would seldom see what follows a win.
bool Monkey::playLine() {
    const auto* battle = dynamic_cast<const BattleScene*>(&scene());
    if (!battle || dice.chance(0.12))
        return false;
    if (!battle->isReady())
        return !dialogManager().topDialog();

    const ElementLayer& board = battle->parts().elementLayer;
    std::vector<Vector2D> points;
    const std::optional<Rect> hole = tutorialHole();
    const auto isInHole = [&](MapCell cell) { return hole->contains(board.windowPosition(cell)); };
    const Stroke line = board.guidePath()    ? *board.guidePath()
                        : hole               ? CarefulPlayer::chooseLine(isInHole)
                        : dice.chance(skill) ? CarefulPlayer::chooseLine()
                                             : BattlePlayer::hint();
    if (line.empty())
        throw Error("the board waits for a line, and has none");
    for (const MapCell cell : line)
        points.push_back(board.windowPosition(cell));
    for (const Vector2D& point : points)
        touch(&point == points.data() ? TouchPhase::began : TouchPhase::moved, point);
    touch(dice.chance(0.9) ? TouchPhase::ended : TouchPhase::cancelled, points.at(points.size() - 1));
    return true;
}

void Monkey::startAgain() {
    playedBeforeRestart = now();
    // Packs cost nothing here, so a monkey would never again be short of anything.
    if (sharedManager().readData(Config::POINT) > Config::OPEN_KEY_POINT)
        makeUpPurse(dice);
    if (dice.chance(0.5))
        restartAfterKill();
    else
        restart();
}

void Monkey::jumpClock() {
    constexpr Timestamp hour = 3600;
    skipTime(
        dice.anyOf(std::array<Timestamp, 6>{hour / 6, hour, 24 * hour, 9 * 24 * hour, -hour, -30 * hour}));
}

/// The host's events, and the dialogs that only a server or a hidden button leads to.
void Monkey::hearFromOutside() {
    constexpr std::array events{"exits_Quillmora_ft", "sucess_0_brisolt", "fail_0_brisolt", "nonsense"};
    if (isOn(Scene::City) && !dialogManager().topDialog() && dice.chance(0.8))
        dialogManager().open(dice.chance(0.5) ? Dialog::friends : Dialog::brisolt);
    else if (dice.chance(0.3))
        hostInbox().post(HostInbox::leavingFunction);
    else
        hostInbox().post(HostInbox::eventFunction, dice.anyOf(events));
}

/// A line drawn in one step is over before the tutorial sees it, so one that it waits for next must
/// lie where its mask lets touches through.
std::optional<Rect> Monkey::tutorialHole() {
    const EventHandle* tutorial = EventHandle::of(scene());
    return tutorial ? tutorial->hole() : std::nullopt;
}

Vector2D Monkey::anyTarget() {
    std::vector<const Node*> touchable;
    const Node* top = dialogManager().topDialog();
    collectTouchable(top && dice.chance(0.85) ? *top : scene(), touchable);
    if (touchable.empty() || dice.chance(0.15))
        return anyPoint();

    if (std::ranges::any_of(touchable, leadsOut) && wantsOut())
        std::erase_if(touchable, std::not_fn(leadsOut));
    // The less tried of two, so that a screen's many like buttons do not drown its few others.
    const auto tries = [this](const Node* node) -> int& { return triesOf[pathOf(*node)]; };
    const Node* first = dice.anyOf(touchable);
    const Node* second = dice.anyOf(touchable);
    const Node* target = tries(second) < tries(first) ? second : first;
    ++tries(target);
    const Rect bounds = target->worldBounds();
    return bounds.origin + bounds.size.at({dice.real(0.2, 0.8), dice.real(0.2, 0.8)});
}

bool Monkey::wantsOut() {
    return dice.chance(watchdog.secondsInScene(now()) > boredomSeconds ? 0.6 : 0.1);
}

Vector2D Monkey::anyPoint() {
    return stageSize().at({dice.real(), dice.real()});
}

void Monkey::quickTap(Vector2D point) {
    // Both halves of a tap can come within one step.
    touchDispatcher().handle(TouchPhase::began, point);
    step(dice.between(0, 3));
    touch(TouchPhase::ended, point);
}

double Monkey::now() const {
    return playedBeforeRestart + scheduler().now();
}

} // namespace quillmora
