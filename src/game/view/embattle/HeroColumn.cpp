#include "game/view/embattle/HeroColumn.h"

#include "game/audio/Audio.h"
#include "game/const/Config.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/util/Display.h"
#include "game/util/Tween.h"
#include "game/view/comm/HeroCard.h"
#include "platform/animation/Armature.h"
#include "platform/core/Scheduler.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillmora {
namespace {

constexpr double width = Config::DATA_EMBATTLE_PET_WIDTH;
constexpr double windowHeight = Config::DATA_EMBATTLE_PET_HEIGHT;
constexpr double rowHeight = windowHeight / 2;
/// For each frame in which the finger has moved, however far it went.
constexpr double dragStep = 6;
/// A skill piece is brightest when its row's bottom is this high in the window.
constexpr double brightestHeight = 95;
constexpr double fadePerUnit = 1.6;
/// While the reel stands still, a fainter piece is not shown at all.
constexpr double faintestAtRest = 100;

/// Where the reel stands when the row is in the middle of the window.
Vector2D restingPlace(int row) {
    return {0, (1.5 - row) * rowHeight};
}

} // namespace

HeroColumn::HeroColumn(int type, Arrows arrows, HeroHandler describe)
    : Node({width, windowHeight}), heroes(roleDataManager().getPetsDataBuyType(type)), arrows(arrows),
      describe(std::move(describe)), reel(add<Node>().setName("reel")) {
    for (int row = 1; row <= count(); ++row) {
        addRow(row);
        if (heroes[row - 1].embattle && embattledRow == 0)
            embattledRow = row;
    }
    if (heroes.empty())
        addLock();
    reel.setPosition(restingPlace(std::max(embattledRow, 1)));
    updateSkillIconAlpha(faintestAtRest);
    setVisiblePage();

    setTouchListener({.began = [this](const Touch& touch) { return grab(touch.location); },
                      .moved = [this](const Touch& touch) { drag(touch.delta().y); },
                      .ended = [this](const Touch&) { release(); },
                      .cancelled = [this](const Touch&) { release(); },
                      .swallows = false});
}

void HeroColumn::addRow(int row) {
    const OwnedRole& hero = heroes[row - 1];
    Node& item = reel.addChild(display::createUI("node_team_hero.csb"));
    item.setName(fmt::format("item_{}", row)).setTag(row).setPositionY(rowHeight * (row - 1));
    item.child<Sprite>("rolePhoto").displayFrame(photoPicture(hero.photo));
    item.child<Sprite>("skill").displayFrame(skillPiece(hero));
}

void HeroColumn::addLock() {
    auto lock = display::createEffect(Prefix::PREOPE_LOCK_NAME, "unlock", {.remove = false});
    lock->stop();
    reel.addChild(std::move(lock)).setName("lock").setScale(0.5).setPosition({width / 2, rowHeight / 2});
}

bool HeroColumn::grab(Vector2D point) {
    if (!hitTest(point))
        return false;
    if (heroes.empty()) {
        reel.child<Armature>("lock").play("unlock");
        return false;
    }
    if (reel.hasRunningActions())
        return false;
    describe(heroes.at(std::lround(getScollIndex()) - 1));
    return true;
}

void HeroColumn::drag(double rise) {
    if (rise == 0)
        return;
    dir = rise > 0 ? Direction::up : Direction::down;
    // A mouse may report a dozen moves in one frame.
    if (std::exchange(lastStepTime, scheduler().now()) == scheduler().now())
        return;
    reel.setPositionY(reel.getPosition().y + std::copysign(dragStep, rise));
    updateSkillIconAlpha();
}

void HeroColumn::release() {
    if (dir == Direction::none)
        return;
    const double row = dir == Direction::down ? std::ceil(getScollIndex()) : std::floor(getScollIndex());
    dir = Direction::none;
    scollItemHandler(std::clamp(static_cast<int>(row), 1, count()));
}

void HeroColumn::scollItemHandler(int row) {
    schedulerUpdate([this] { updateSkillIconAlpha(); });
    tween::EaseBack(reel, 0.3, restingPlace(row), [this, row] {
        unschedulerUpdate();
        // Exactly, because the next release rounds up or down from here.
        reel.setPosition(restingPlace(row));
        updateSkillIconAlpha(faintestAtRest);
        saveRoleEmbattle(row);
    });
}

void HeroColumn::saveRoleEmbattle(int row) {
    if (row == embattledRow)
        return;
    embattledRow = row;
    const OwnedRole& hero = heroes[row - 1];
    roleDataManager().savePetEmbattle(hero.id, hero.type, true, true);
    describe(hero);
    audio().playSound(Sound::SOUND_UI_READY_CHOSE);
    setVisiblePage();
}

void HeroColumn::setVisiblePage() {
    arrows.above.setVisible(embattledRow > 0 && embattledRow < count());
    arrows.below.setVisible(embattledRow > 1);
}

void HeroColumn::updateSkillIconAlpha(double faintest) {
    for (int row = 1; row <= count(); ++row) {
        const Node& item = *reel.getChildByTag(row);
        const double distance = std::abs(item.getPosition().y + reel.getPosition().y - brightestHeight);
        const double opacity = 255 - distance * fadePerUnit;
        item.child("skill").setOpacity(opacity < faintest ? 0 : opacity);
    }
}

double HeroColumn::getScollIndex() const {
    return 1.5 - reel.getPosition().y / rowHeight;
}

} // namespace quillmora
