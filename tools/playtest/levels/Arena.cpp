/*
 * Plays battles one by one in a single game, resetting what the last one left behind before it
 * enters the next. A battle ends in a result or a fault: a thrown `Error` and a logged one both
 * come back as an empty optional, with the message kept in `lastFault`. The save, team and random
 * seed are set from the bout, so that a battle can be repeated.
 */
#include "playtest/levels/Arena.h"

#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "game/view/battle/flow/LineDamage.h"
#include "platform/core/Random.h"

namespace quillmora {
namespace {

template <class Param>
struct EmptyScene : BaseScene {
    explicit EmptyScene(const Param&) {}
};

void recruit(const std::vector<int>& team) {
    roleDataManager().clear();
    for (const int colour : allColours)
        sharedManager().saveData(Config::pet(colour), {});
    for (const int id : team)
        roleDataManager().addRole(id);
}

} // namespace

Arena::Arena() {
    showTutorials(false);
    sceneManager().factory().add<EmptyScene<WinParam>>(Scene::CollectedWin);
    sceneManager().factory().add<EmptyScene<FailureParam>>(Scene::CollectedFailure);
}

std::optional<BattleResult> Arena::play(const Bout& bout, BattlePlayer& player) {
    std::optional<BattleResult> result;
    try {
        prepare(bout);
        enter(Scene::Battle, bout.battle);
        result = player.playToEnd();
    } catch (const Error& error) {
        lastFault = error.what();
    }
    // An error can be logged without being thrown, so a battle that reached its end can still fail
    // here. The first logged one replaces the message of a caught exception.
    if (const auto errors = takeErrors(); !errors.empty()) {
        lastFault = errors.front();
        return {};
    }
    return result;
}

void Arena::prepare(const Bout& bout) {
    enterBlankScene();
    speaker().takeEffects();
    host().takeCalls();

    SharedManager& save = sharedManager();
    save.saveData(Config::POINT, bout.battle.levelId);
    save.saveData(Config::POWER, save.readData(Config::LIMITPOWER));
    save.saveData(Config::Relive, bout.supplies);
    save.saveData(Config::Storage, {{Config::TOOL_BRUSH, bout.supplies},
                                    {Config::TOOL_MAGIC_BALL, bout.supplies},
                                    {Config::TOOL_BOMB, bout.supplies}});
    recruit(bout.team);
    global() = {.selChapterId = bout.battle.levelId};
    // Seeded last, so that nothing drawn while preparing shifts the battle's own sequence.
    randomGenerator() = Random(bout.seed);
}

} // namespace quillmora
