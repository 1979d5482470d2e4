/*
 * Runs once the battle is won: it saves the progress first and only then plays the cheer, the
 * bonus and the change to the win scene. Saving early means that a game closed during the show
 * keeps the level. Stars can still rise in the bonus, so each newly lit one is saved through
 * keepStars, and the final count is read again before the scene changes. Each of the stages starts
 * the next by a callback or a delay.
 */
#include "game/view/battle/flow/Victory.h"

#include "game/audio/Audio.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/util/Display.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/panel/SkillInfoLayer.h"
#include "game/view/battle/panel/StarBar.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "game/view/comm/Role.h"
#include "sdk/TalkingData.h"

namespace quillmora {

Victory::Victory(const Battlefield& field) : field(field), gameoverToRewards(field) {
    field.scene.addEventListener(BattleEvent::OnBattleWin, [this](bool isWon) {
        if (isWon)
            begin();
    });
}

void Victory::begin() {
    openNextLevel();
    // Stars lit before the win are saved here; the callback below takes care of those still to
    // come.
    keepStars(field.starbar.getStar());
    field.starbar.whenLit([this](int stars) { keepStars(stars); });
    field.elementLayer.hideMaskLayer();
    field.petSkillInfo.setInfoVisible(false);
    field.clsToolBar.cancelItem();
    // A level that is won cannot be given up or begun again before its stars and loot are saved.
    field.scene.addToUILayer(std::make_unique<Node>(), std::numeric_limits<int>::max()).setTouchListener({});

    TalkingData::onTaskCompleted(taskName());
    field.scene.performWithDelay([this] { playWinEffect(); }, 1);
}

void Victory::openNextLevel() {
    // POINT is the level reached so far. Winning level 12 with POINT at 12 raises it to 13; with
    // POINT at 15 this is a replay, which returns and leaves savedGoods empty.
    const int point = sharedManager().readData(Config::POINT);
    if (point > field.tollgate.id)
        return;
    global().OPEN_LOCK_ID = point + 1;
    // In one flush with the progress: no replay can win these keys again, and a level that is passed
    // holds at least its first star and what its battle has found. What the bonus adds comes later.
    inventory::addQuietly(inventory::keys, field.tollgate.key);
    savedGoods = field.goals.getGoods();
    inventory::addLootQuietly(savedGoods);
    saveStar(std::max(1, field.starbar.getStar()));
    // This comes last because its final argument flushes, and the quiet changes above go out with
    // it.
    sharedManager().saveData(Config::POINT, point + 1, true);
}

void Victory::playWinEffect() {
    for (const auto& [colour, hero] : field.pets)
        hero->playWin();
    audio().playSound(Sound::SOUND_WIN);

    const auto startBonus = [this] {
        // Both must hold: a lock id has been set, and the level lies beyond OPEN_KEY_POINT.
        const bool bRewad = global().OPEN_LOCK_ID != 0 && field.tollgate.id > Config::OPEN_KEY_POINT;
        gameoverToRewards.start(
            bRewad, [this] { field.scene.performWithDelay([this] { changeSceneForCollectedWin(); }, 1.6); });
    };
    field.scene
        .addToEffectLayer(
            display::createEffect(Prefix::PREOPE_WIN_NAME, Prefix::PREOPE_WIN_NAME, {.onDone = startBonus}))
        .stageCenter({0, 520});
}

void Victory::changeSceneForCollectedWin() const {
    // Stars, score and goods are read only now, so that they include the bonus. The win scene also
    // gets savedGoods, the part of the loot that is already in the inventory.
    const int stars = field.starbar.getStar();
    saveStar(stars);
    sharedManager().flush();
    sceneManager().changeScene(Scene::CollectedWin,
                               {.levelId = field.tollgate.id,
                                .scoreVar = static_cast<int>(std::lround(field.starbar.getScore())),
                                .getGoods = field.goals.getGoods(),
                                .starNum = stars,
                                .savedGoods = savedGoods},
                               SceneManager::fade);
}

bool Victory::saveStar(int stars) const {
    PointRecord level = sharedManager().readData(field.tollgate.id);
    if (level.star >= stars)
        return false;
    StarRecord total = sharedManager().readData(Config::Star);
    // Only the gain is added, so a replay does not count twice: a level going from 1 star to 3
    // raises a total of 20 to 22. An equal or lower result has returned above.
    total.count += stars - level.star;
    level.star = stars;
    sharedManager().saveData(Config::Star, total);
    sharedManager().saveData(field.tollgate.id, level);
    return true;
}

void Victory::keepStars(int stars) const {
    if (saveStar(stars))
        sharedManager().flush();
}

} // namespace quillmora
