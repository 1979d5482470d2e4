#include "game/view/comm/Counters.h"

#include "game/const/Csbs.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/util/Display.h"
#include "game/util/LabelStyle.h"

namespace quillmora {
namespace {

constexpr std::string_view diamondIcon = "Panel_5/Image_2";

/// Lays its pieces out within the same panel for a counter that hangs near the window's right edge: the
/// icon with the "+" beside it, and the count on a pill of its own beneath them, wide enough for the
/// largest count at its full size.
void stackDiamondCounter(Node& panel) {
    constexpr double iconX = 106;
    constexpr double countY = 20;
    panel.child("Image_2").setPositionX(iconX);
    panel.child("pill").setContentSize({150, 36}).setPosition({iconX, countY});
    panel.child<Text>("Text_1").setDimensions({140, 30}).setPosition({iconX, countY});
}

} // namespace

void showTotal(Text& label, const Total& total) {
    const auto refresh = [&label, total] { label.setString(inventory::held(total)); };
    label.addEventListener(total.changed, refresh);
    refresh();
}

std::unique_ptr<Node> createDiamondCounter() {
    auto counter = display::createUI(Csbs::NODE_DIAMOND_CSB);
    counter->setName("DiamondCounter").stageRightTop();
    showTotal(counter->child<Text>("Panel_5/Text_1"), inventory::diamonds);
    Color::setLableShadow(counter->child<Text>("Panel_5/Text_1"));
    onClick(counter->child<Control>("Panel_5"), openDiamondShop);
    return counter;
}

std::unique_ptr<Node> createRuneCounters() {
    auto counters = display::createUI(Csbs::NODE_MATERIAL_CSB);
    counters->setName("RuneCounters").stageTop();
    showTotal(counters->child<Text>("Text_1"), inventory::yellowRunes);
    showTotal(counters->child<Text>("Text_2"), inventory::blueRunes);
    Color::setLableShadows(*counters, {"Text_1", "Text_2"});
    return counters;
}

void hangCounter(Node& counter, std::string_view icon, Vector2D point) {
    counter.setPosition(counter.getPosition() + point - counter.child(icon).worldPosition());
}

void hangDiamondCounter(Node& counter, Vector2D point) {
    hangCounter(counter, diamondIcon, point);
    Node& panel = counter.child("Panel_5");
    if (panel.worldBounds().right() <= stageWidth())
        return;
    stackDiamondCounter(panel);
    hangCounter(counter, diamondIcon, point);
}

} // namespace quillmora
