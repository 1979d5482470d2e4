/*
 * Shows the heroes of one type as a vertical reel and records which of them fights. Row numbers
 * start at 1 and serve as node tags. The reel's height alone decides both the row in the middle
 * and the brightness of each skill piece. The owner moves the reel, eases it onto a row and then
 * saves that row, which swaps the fighter and refreshes the arrows.
 */
#include "game/view/embattle/HeroColumn.h"

#include "game/const/Config.h"
#include "game/const/ResPath.h"
#include "game/util/Display.h"
#include "game/util/Tween.h"
#include "game/view/comm/HeroCard.h"
#include "platform/action/Actions.h"
#include "platform/animation/Armature.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace quillmora {
namespace {

constexpr double width = Config::DATA_EMBATTLE_PET_WIDTH;
constexpr double windowHeight = Config::DATA_EMBATTLE_PET_HEIGHT;
constexpr double rowHeight = windowHeight / 2;
/// A skill piece is brightest when its row's bottom is this high in the window.
constexpr double brightestHeight = 95;
constexpr double fadePerUnit = 1.6;
/// While the reel stands still, a fainter piece is not shown at all.
constexpr double faintestAtRest = 100;
constexpr double settleSeconds = 0.05;

/// Where the reel stands when the row is in the middle of the window.
Vector2D restingPlace(int row) {
    // Row 1 rests at +0.5 row heights, row 2 at -0.5 and row 3 at -1.5. Added to the row's own
    // place in the reel, each gives 0.5, which centres it in a window two rows high.
    return {0, (1.5 - row) * rowHeight};
}

} // namespace

HeroColumn::HeroColumn(int type, Arrows arrows)
    : Node({width, windowHeight}), heroes(roleDataManager().getPetsDataBuyType(type)), arrows(arrows),
      reel(add<Node>().setName("reel")) {
    for (int row = 1; row <= count(); ++row) {
        addRow(row);
        // The first hero marked as in the team wins; later marks are ignored.
        if (heroes[row - 1].embattle && embattledRow == 0)
            embattledRow = row;
    }
    if (heroes.empty())
        addLock();
    // Without a fighter the reel rests on row 1. It must be placed before the opacities are worked
    // out, as they depend on its height.
    reel.setPosition(restingPlace(std::max(embattledRow, 1)));
    stopEnterFrame();
    setVisiblePage();
}

void HeroColumn::addRow(int row) {
    const OwnedRole& hero = heroes[row - 1];
    Node& item = reel.addChild(display::createUI("node_team_hero.csb"));
    item.setName(fmt::format("item_{}", row)).setTag(row).setPositionY(rowHeight * (row - 1));
    item.child<Sprite>("rolePhoto").displayFrame(photoPicture(hero.photo));
    item.child<Sprite>("rolePhoto/skill").displayFrame(skillPiece(hero));
}

void HeroColumn::addLock() {
    auto lock = display::createEffect(Prefix::PREOPE_LOCK_NAME, "unlock", {.remove = false});
    lock->stop();
    reel.addChild(std::move(lock)).setName("lock").setScale(0.5).setPosition({width / 2, rowHeight / 2});
}

const OwnedRole* HeroColumn::heroAt(int row) const {
    return row >= 1 && row <= count() ? &heroes[row - 1] : nullptr;
}

double HeroColumn::getScollIndex() const {
    // The inverse of `restingPlace`: a height of -0.5 rows gives 2, and 0 gives 1.5, halfway
    // between rows 1 and 2.
    return 1.5 - reel.getPosition().y / rowHeight;
}

bool HeroColumn::isSnapping() const {
    return reel.hasRunningActions();
}

void HeroColumn::rattleLock() {
    if (heroes.empty())
        reel.child<Armature>("lock").play("unlock");
}

void HeroColumn::moveBy(double rise) {
    reel.setPositionY(reel.getPosition().y + rise);
}

void HeroColumn::scollItemHandler(int row, Callback onDone) {
    tween::EaseBack(reel, 0.3, restingPlace(row), [this, row, onDone = std::move(onDone)] {
        // Exactly, because the next release rounds up or down from here.
        reel.setPosition(restingPlace(row));
        onDone();
    });
}

bool HeroColumn::saveRoleEmbattle(int row) {
    if (row == embattledRow)
        return false;
    // The old fighter is taken out before the new one goes in. With `embattledRow` at 0 there is
    // no hero to take out, so this step is skipped.
    if (const OwnedRole* fighter = heroAt(embattledRow))
        roleDataManager().savePetEmbattle(fighter->id, fighter->type, false, false);
    embattledRow = row;
    if (const OwnedRole* hero = heroAt(row))
        roleDataManager().savePetEmbattle(hero->id, hero->type, true, true);
    setVisiblePage();
    return true;
}

void HeroColumn::setVisiblePage() {
    // With no fighter, row 1 would count as the one above, so the second test hides the arrow. For
    // three heroes and fighter 1, only the upper arrow shows.
    arrows.above.setVisible(heroAt(embattledRow + 1) != nullptr && embattledRow > 0);
    arrows.below.setVisible(heroAt(embattledRow - 1) != nullptr);
}

Node& HeroColumn::skillIcon(int row) const {
    return reel.getChildByTag(row)->child("rolePhoto/skill");
}

double HeroColumn::skillIconAlpha(int row) const {
    const Node& item = *reel.getChildByTag(row);
    const double distance = std::abs(item.getPosition().y + reel.getPosition().y - brightestHeight);
    // A distance of 0 gives 255 and 50 gives 175; from 160 on the cap makes it 0.
    return 255 - std::min(distance * fadePerUnit, 255.0);
}

void HeroColumn::updateSkillIconAlpha() {
    for (int row = 1; row <= count(); ++row) {
        Node& skill = skillIcon(row);
        // A fade left over from the last rest would otherwise keep changing the opacity set here.
        skill.stopAllActions();
        skill.setOpacity(skillIconAlpha(row));
    }
}

void HeroColumn::stopEnterFrame() {
    for (int row = 1; row <= count(); ++row) {
        const double opacity = skillIconAlpha(row);
        Node& skill = skillIcon(row);
        skill.stopAllActions();
        // At a distance of 96 the opacity is 101.4 and is kept; at 97 it is 99.8, so the piece
        // fades out.
        skill.runAction(fadeTo(settleSeconds, opacity < faintestAtRest ? 0 : opacity));
    }
}

} // namespace quillmora
