/*
 * Binds the numbered nodes of a layout to slots and animates each slot's count downwards.
 * showCount sets a target, and showNextCount then calls itself through the icon's action until the
 * shown number has reached it. The constructor fills the slots once; the running actions keep
 * references into that vector, so it must not grow or shrink afterwards.
 */
#include "game/view/battle/panel/GoalsPanel.h"

#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/view/comm/GoalSlots.h"
#include "platform/action/Actions.h"
#include "platform/ui/Layout.h"

namespace quillmora {

GoalsPanel::GoalsPanel(const Goals& goals) {
    loadLayoutInto(*this, Csbs::NODE_GOALS_CSB);
    child<Label>("Text_0").setString(Language::Task_Purpose);

    for (std::size_t index = 0; index < std::size_t{goalSlots}; ++index) {
        const std::string number = std::to_string(index + 1);
        Node& plane = child("Panel_" + number);
        auto& image = plane.child<Sprite>("Sprite_" + number);
        auto& text = plane.child<Label>("Text_" + number);
        // Places without a goal are hidden and get no entry in slots, so at() throws
        // std::out_of_range for their index.
        if (index >= goals.size()) {
            image.setVisible(false);
            text.setVisible(false);
            continue;
        }

        const Goal& goal = goals[index];
        const Slot slot{.image = image,
                        .text = text,
                        .guo = plane.child("guo_" + number),
                        .restScale = goal.isMonster() ? 0.5 : 0.7,
                        .shown = goal.num,
                        .wanted = goal.num};
        slot.image.displayFrame(goal.frame()).setScale(slot.restScale);
        slot.text.setString(goal.num).setVisible(false);
        slots.push_back(slot);
    }
}

// While a pop is running, the new target is enough, because the running chain reads it before its
// next step. A target above the number shown changes nothing on screen.
void GoalsPanel::showCount(std::size_t slot, int num) {
    slots.at(slot).wanted = num;
    if (!slots[slot].isPopping)
        showNextCount(slots[slot]);
}

void GoalsPanel::reveal(std::size_t slot) {
    const Slot& shown = slots.at(slot);
    // The count may have reached 0 before the goal arrives, and then the text stays hidden.
    shown.text.setVisible(shown.shown > 0);
    shown.image.runAction(sequence(scaleTo(0, shown.restScale + 0.2), scaleTo(0.3, shown.restScale)));
}

// From 7 to a target of 4 it shows 6, 5 and 4, each step taking 0.105 + 0.07 = 0.175 seconds. The
// call after the last step finds nothing to do and clears isPopping, which lets showCount start a
// new chain.
void GoalsPanel::showNextCount(Slot& slot) {
    slot.isPopping = slot.shown > slot.wanted;
    if (!slot.isPopping)
        return;

    --slot.shown;
    slot.text.setString(slot.shown);
    if (slot.shown == 0)
        showGuo(slot);
    slot.image.runAction(sequence(scaleTo(0.105, slot.restScale * 1.2), scaleTo(0.07, slot.restScale),
                                  call([&slot] { showNextCount(slot); })));
}

void GoalsPanel::showGuo(const Slot& slot) {
    slot.text.setVisible(false);
    slot.guo.setVisible(true).setScale(0.05).runAction(sequence(
        easeBackOut(scaleTo(0.85, 0.5)), easeBackOut(scaleTo(0.1, 0.45)), easeBackOut(scaleTo(0.1, 0.55))));
}

} // namespace quillmora
