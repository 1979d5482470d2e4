/*
 * Plays one chain of timed actions on a scroll loaded from a layout. The constructor fills the
 * scroll with one cell for each goal and starts the chain, which slides the scroll in, calls
 * sendGoals halfway and slides it out. The copies that sendGoals puts in the effect layer run on
 * their own and reveal each slot of the goals panel on landing.
 */
#include "game/view/battle/panel/BattleIntro.h"

#include "game/audio/Audio.h"
#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/const/Sound.h"
#include "game/view/battle/panel/GoalsPanel.h"
#include "platform/action/Actions.h"
#include "platform/core/Engine.h"
#include "platform/ui/Layout.h"

namespace quillmora {
namespace {

constexpr double cellSpacing = 100;

} // namespace

BattleIntro::BattleIntro(const Goals& goals, GoalsPanel& goalsPanel, Node& effectLayer, Callback onEnd)
    : goalsPanel(goalsPanel), effectLayer(effectLayer) {
    setTouchListener({});

    Node& scroll = addChild(loadLayout(Csbs::NODE_STARTBATTLE_CSB));
    scroll.child<Label>("imgBg/title").setString(Language::Task_Purpose);
    layOutCells(scroll.child("imgBg/panel"), goals);

    const Vector2D center = stageSize().center();
    // With center.x at 320 and a scroll 600 wide the offset is 320 + 300 = 620, so the exit ends
    // with x at 940.
    const Vector2D offStage{center.x + scroll.getContentSize().width / 2, 0};
    scroll.stageCenter(offStage * -1).setOpacity(0);
    // A spawn lasts as long as its longest part, so the end comes after 0.5 + 0.3 + 0.1 + 0.8 + 1
    // + 0.5 = 3.2 seconds.
    scroll.runAction(sequence(delay(0.5), call([] { audio().playSound(Sound::SOUND_BATTLE_ACTION); }),
                              spawn(fadeIn(0.3), easeIn(moveTo(0.3, center + Vector2D{50, 0}), 2)),
                              moveTo(0.1, center), delay(0.8), call([this] { sendGoals(); }), delay(1),
                              spawn(fadeOut(0.5), moveTo(0.4, center + offStage)),
                              call([this, onEnd = std::move(onEnd)] {
                                  removeFromParent();
                                  onEnd();
                              })));
}

void BattleIntro::layOutCells(Node& panel, const Goals& goals) {
    Node& pattern = panel.child("cellTarget");
    // Centres the row on the pattern: three goals around x 200 stand at 100, 200 and 300. The size
    // becomes a double before 1 is taken off, so an empty list gives -1 and not a huge unsigned
    // number.
    double x = pattern.getPosition().x - (static_cast<double>(goals.size()) - 1) * cellSpacing / 2;
    for (const Goal& goal : goals) {
        Node& cell = panel.addChild(pattern.clone()).setPositionX(x);
        cell.child<Sprite>("icon").displayFrame(goal.frame()).setScale(goal.isMonster() ? 0.75 : 1);
        cell.child<Label>("count").setString(fmt::format("x{}", goal.num));
        cells.push_back(&cell);
        x += cellSpacing;
    }
    pattern.removeFromParent();
}

void BattleIntro::sendGoals() {
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        Node& icon = cells[slot]->child("icon");
        // The position is a world position used as a local one, so the copy covers its icon when
        // the effect layer's coordinates match the world's.
        Node& copy = effectLayer->addChild(icon.clone()).setPosition(icon.worldPosition());
        icon.setVisible(false);
        cells[slot]->child("count").runAction(fadeOut(0.3));

        const double scale = copy.getScale();
        // Slot 0 waits 0.2 seconds, slot 1 waits 0.4. The first copy lands 0.2 + 0.3 + 0.3 + 1 =
        // 1.8 seconds after the send, but the scroll is gone after 1.5, so the last call holds the
        // panel and not this node.
        copy.runAction(sequence(delay(0.2 * static_cast<double>(slot + 1)), scaleTo(0.3, scale + 0.2),
                                scaleTo(0.3, scale),
                                spawn(easeIn(moveTo(1, goalsPanel->iconPosition(slot)), 5), scaleTo(1, 0.5)),
                                removeSelf(), call([panel = goalsPanel, slot] { panel->reveal(slot); })));
    }
}

} // namespace quillmora
