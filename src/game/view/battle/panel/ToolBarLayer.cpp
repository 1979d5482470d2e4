/*
 * Runs the three tool buttons, from the tap to the use. A tap goes through onButton, which opens
 * the purchase dialog or selects the tool; useItem then applies the selected tool to a cell,
 * spends one and clears the selection. The selection is mirrored in flags of global(), so each
 * change here has to keep both in step. Counts combine the level's free uses with the inventory.
 */
#include "game/view/battle/panel/ToolBarLayer.h"

#include "game/const/Csbs.h"
#include "game/const/Language.h"
#include "game/const/ResPath.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/Inventory.h"
#include "game/manager/SharedManager.h"
#include "game/util/Tween.h"
#include "game/view/battle/ElementLayer.h"
#include "game/view/battle/flow/GoalsControl.h"
#include "game/view/battle/flow/Tools.h"
#include "game/view/comm/SpeakElves.h"
#include "platform/action/Actions.h"
#include "platform/animation/Armature.h"
#include "platform/ui/Layout.h"
#include "sdk/TalkingData.h"

namespace quillmora {
namespace {

struct ToolSlot {
    int tool;
    const char* button;
    /// The name of its purchase page in the analytics.
    const char* page;
};

constexpr std::array<ToolSlot, 3> toolSlots{{{Config::TOOL_BRUSH, "item1", "购买刷子"},
                                             {Config::TOOL_MAGIC_BALL, "item2", "购买同色消"},
                                             {Config::TOOL_BOMB, "item3", "购买炸弹"}}};

constexpr Rgba freeUseColor{0, 255, 19};
constexpr int mostMovesForHint = 3;

// An unknown tool throws here, which covers buttonOf and everything that goes through it.
const ToolSlot& slotOf(int tool) {
    const auto* slot = std::ranges::find(toolSlots, tool, &ToolSlot::tool);
    if (slot == toolSlots.end())
        throw Error("the tool bar has no tool {}", tool);
    return *slot;
}

// The order is the priority: an open monster goal wins if the board's search also succeeds, then
// an open colour goal, and the brush is left for the rest.
int mostUsefulTool(const Goals& goals, const ElementLayer& board) {
    if (isAnyOpen(goals, &Goal::isMonster) && board.autoBubble.isSkillElementSearch())
        return Config::TOOL_BOMB;
    return isAnyOpen(goals, &Goal::isColour) ? Config::TOOL_MAGIC_BALL : Config::TOOL_BRUSH;
}

} // namespace

ToolBarLayer::ToolBarLayer(const TollgateRow& tollgate) : freeUses(tollgate.tool) {
    loadLayoutInto(*this, Csbs::NODE_BATTLE_TOOL_CSB);
    setVisible(sharedManager().readData(Config::POINT) >= firstLevel);
    for (const ToolSlot& slot : toolSlots) {
        Button& button = buttonOf(slot.tool);
        button.child<Sprite>("icon").displayFrame(goodsData().at(slot.tool).frame());
        // The lambdas may hold a reference to the slot because toolSlots lives as long as the
        // program.
        onClick(button, [this, &slot] { onButton(slot.tool); }, {.isSingle = false});
        showCount(slot.tool);
        // Any tool may have been bought through the shop while the battle was paused.
        addEventListener(BattleEvent::RESUME, [this, &slot] { showCount(slot.tool); });
    }
    hintAni = &add<Armature>(Prefix::PRES_EFFECT + "tishiguangquan/tishiguangquan").play(0);
    hintAni->setName("hintAni").setScale(0.5).setVisible(false);
    // The last battle may have been left with a tool selected.
    global().touchStateTool = false;
}

// Two in stock and one free use make 3. The lookup tests with contains, since a const method
// cannot use the inserting operator[].
int ToolBarLayer::countOf(int tool) const {
    return inventory::itemCount(tool) + (freeUses.contains(tool) ? freeUses.at(tool) : 0);
}

Button& ToolBarLayer::buttonOf(int tool) const {
    return child<Button>(slotOf(tool).button);
}

// spend has to come before cancelItem, which sets selected to 0 and turns an undecided
// touchStateToolUse into false. A tool that could not be applied costs nothing but is deselected
// all the same.
void ToolBarLayer::useItem(ElementData& cell, ElementLayer& board, BaseScene& scene) {
    if (applyTool(selected, cell, board, scene))
        spend(selected);
    cancelItem();
}

void ToolBarLayer::cancelItem() {
    if (icoMove)
        icoMove->removeFromParent();
    selected = 0;
    child("imgSpeak").setVisible(false).stopAllActions();
    global().touchStateTool = false;
    // select leaves this value empty and spend sets it to true. Whatever is still empty here was
    // put away unused and becomes false; a true is kept.
    global().touchStateToolUse = global().touchStateToolUse.value_or(false);
}

void ToolBarLayer::addItem(int tool, int count) {
    inventory::addItems(tool, count);
    showCount(tool);
}

// The flag is global, so a hint given once also holds back those of later tool bars while it stays
// set. The ring remains visible until a tool is spent.
void ToolBarLayer::checkHintEvent(const ToolHintData& turn, const ElementLayer& board) {
    if (global().wasToolHintShown || turn.moves > mostMovesForHint)
        return;
    global().wasToolHintShown = true;
    hintAni->setPosition(buttonOf(mostUsefulTool(turn.data, board)).getPosition()).setVisible(true);
    turn.speakElves.speak(Language::ToolSpeakHint);
}

void ToolBarLayer::onButton(int tool) {
    // Read before cancelItem clears the selection. A second tap on the selected tool therefore
    // just puts it away, while a tap on another tool switches to that one.
    const bool wasSelected = tool == selected;
    cancelItem();
    if (countOf(tool) < 1) {
        TalkingData::onPageStart(slotOf(tool).page);
        dialogManager().open(Dialog::buyToolItem,
                             {.index = tool, .addItem = [self = Weak(*this), tool](int count) {
                                  self->addItem(tool, count);
                              }});
    } else if (!wasSelected) {
        select(tool);
    }
}

// Expects that cancelItem has run, as in onButton, so that the previous tool's enlarged icon is
// already gone.
void ToolBarLayer::select(int tool) {
    selected = tool;
    global().touchStateTool = true;
    global().touchStateToolUse.reset();

    icoMove = add<Sprite>(goodsData().at(tool).litFrame()).setPosition(buttonOf(tool).getPosition());
    tween::RepeatScale(*icoMove, 0.5, 1.1, 1);
    showName(tool);
}

void ToolBarLayer::showName(int tool) {
    const Rect button = buttonOf(tool).getBoundingBox();
    Node& bubble = child("imgSpeak").setPosition({button.center().x, button.top()}).setVisible(true);
    bubble.child<Label>("Text").setString(Language::lookup(fmt::format("ToolItem{}", tool)));
    // The sequence hides the bubble at its end. When tools are switched, cancelItem has stopped
    // the old sequence, which would otherwise hide the new name too early.
    bubble.setScale(0.2).runAction(sequence(tween::popUp(), delay(1.5), scaleTo(0.1, 0.2), hide()));
}

// The colour tells that free uses remain, though the number includes the stock. Looking up a tool
// without an entry adds one with 0, which leaves countOf unchanged.
void ToolBarLayer::showCount(int tool) {
    buttonOf(tool)
        .child<Label>("Text")
        .setString(fmt::format("x{}", countOf(tool)))
        .setTextColor(freeUses[tool] > 0 ? freeUseColor : Rgba{});
}

// Free uses go first, and the inventory is touched once they are gone. If the inventory has none
// either, this is logged, and the count, the hint and the flag are still updated.
void ToolBarLayer::spend(int tool) {
    if (freeUses[tool] > 0)
        --freeUses[tool];
    else if (!inventory::useItem(tool))
        logError("tool {} was used without one in stock", tool);
    showCount(tool);
    hintAni->setVisible(false);
    global().touchStateToolUse = true;
}

} // namespace quillmora
