#include "playtest/monkey/Monkey.h"

#include "game/view/battle/ElementLayer.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/TouchDispatcher.h"
#include "platform/ui/EditBox.h"
#include "playtest/battle/CarefulPlayer.h"
#include "playtest/monkey/Saves.h"

namespace quillmora {
namespace {

/// A restart is no way out of a scene, so only a scene that was entered this recently is restarted.
constexpr double freshSceneSeconds = 60;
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
    if (dice.chance(0.002) && watchdog.secondsInScene(now()) < freshSceneSeconds)
        startAgain();
    else if (dice.chance(0.005))
        jumpClock();
    else if (focusedEditBox() && dice.chance(0.7))
        type(dice.anyOf(typedTexts));
    else if (!playLine())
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
        drag(target, anyPoint(), dice.between(1, 20));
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
    for (const MapCell cell : board.guidePath() ? *board.guidePath() : CarefulPlayer::chooseLine())
        points.push_back(board.windowPosition(cell));
    for (const Vector2D& point : points)
        touch(&point == points.data() ? TouchPhase::began : TouchPhase::moved, point);
    touch(dice.chance(0.9) ? TouchPhase::ended : TouchPhase::cancelled, points.at(points.size() - 1));
    return true;
}

void Monkey::startAgain() {
    playedBeforeRestart = now();
    restart();
}

void Monkey::jumpClock() {
    constexpr Timestamp hour = 3600;
    skipTime(
        dice.anyOf(std::array<Timestamp, 6>{hour / 6, hour, 24 * hour, 9 * 24 * hour, -hour, -30 * hour}));
}

Vector2D Monkey::anyTarget() {
    std::vector<const Node*> touchable;
    const Node* top = dialogManager().topDialog();
    collectTouchable(top && dice.chance(0.85) ? *top : scene(), touchable);
    if (touchable.empty() || dice.chance(0.15))
        return anyPoint();
    const Rect bounds = dice.anyOf(touchable)->worldBounds();
    return bounds.origin + bounds.size.at({dice.real(0.2, 0.8), dice.real(0.2, 0.8)});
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
