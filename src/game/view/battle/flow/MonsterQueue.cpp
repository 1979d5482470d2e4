/*
 * Keeps the monsters of a level in order and brings on the next when the front one has died. Hits
 * go to whatever current returns, so the dead always form the head of the list. showMonster
 * removes them, and either lets the board fall at once or runs a chain: death flight, rush of the
 * land, drop of the next monster. The scene's role layer owns the monsters; the list only points
 * to them.
 */
#include "game/view/battle/flow/MonsterQueue.h"

#include "game/view/base/BaseScene.h"
#include "game/view/battle/ElementLayer.h"
#include "platform/action/Actions.h"

namespace quillmora {
namespace {

/// The land rushes at the player, as if the heroes were marching on.
TimedAction rush(Vector2D home) {
    struct Stride {
        int opacity;
        double scale;
        double down;
    };
    std::vector<TimedAction> strides;
    for (const auto [opacity, scale, down] : std::initializer_list<Stride>{
             {190, 1.1, 20}, {160, 1.2, 0}, {130, 1.3, 20}, {100, 1.4, 5}, {70, 1.5, 30}, {10, 1.6, 20}})
        strides.push_back(
            spawn(fadeTo(0.15, opacity), scaleTo(0.15, scale), moveTo(0.15, {home.x, home.y - down})));
    // Six strides of 0.15 seconds and the pause make one second. The picture goes home while
    // hidden, because the next rush takes its home from the position it finds.
    return sequence(sequence(std::move(strides)), delay(0.1), hide(), moveTo(0, home));
}

} // namespace

MonsterQueue::MonsterQueue(const std::vector<int>& monsterID, BaseScene& scene, Node& backdrop)
    : scene(scene), imgBgAni(backdrop.child("imgBg2").setVisible(false)),
      place(backdrop.child("monster").getPosition() + Vector2D{backdrop.rectLD().left(), standsAbove}) {
    for (const int id : monsterID) {
        Monster& monster = scene.addToRoleLayer(std::make_unique<Monster>(monsterData().at(id)), 1);
        // The list is still empty for the first monster only, so that one alone is visible.
        monster.setPosition(place).setVisible(monsters.empty());
        monsters.push_back(&monster);
    }
}

Monster* MonsterQueue::current() const {
    const auto living = std::ranges::find_if_not(monsters, &Monster::isDead);
    return living == monsters.end() ? nullptr : *living;
}

int MonsterQueue::defType() const {
    const Monster* monster = current();
    return monster ? monster->data.immunity : 0;
}

void MonsterQueue::showMonster(ElementLayer& board) {
    if (monsters.empty() || !monsters.front()->isDead()) {
        board.activateFallEngine();
        return;
    }

    // Those behind the front that died unseen go without a flight. With the first two of three
    // dead, the second is removed here, the first flies off and the third drops in.
    while (monsters.size() > 1 && monsters[1]->isDead())
        remove(*monsters[1]);
    monsters.front()->playDie([this, &board] {
        remove(*monsters.front());
        if (monsters.empty())
            board.activateFallEngine();
        else
            showBgAni(board);
    });
}

void MonsterQueue::remove(Monster& monster) {
    // The pointer leaves the list first, since leaving the parent may destroy the monster.
    std::erase(monsters, &monster);
    monster.removeFromParent();
}

void MonsterQueue::showBgAni(ElementLayer& board) {
    board.activateFallEngine(false, true);
    // The last rush left the picture at scale 1.6 and opacity 10.
    imgBgAni.setVisible(true).setScale(1).setOpacity(200);
    imgBgAni.runAction(sequence(rush(imgBgAni.getPosition()), call([this, &board] { dropNext(board); })));
}

void MonsterQueue::dropNext(ElementLayer& board) {
    monsters.front()->dropIn(place, [this] { scene.shakeScreen(); });
    // The turn goes on as it drops in.
    board.releaseFall();
}

} // namespace quillmora
