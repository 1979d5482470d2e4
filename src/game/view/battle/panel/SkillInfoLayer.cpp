/*
 * Keeps a charge for each hero's colour and draws it twice, on an icon and on a card. addHero
 * builds both and registers the gauge; preview steps then move its charge through
 * setKillTypePercentage, and setSkillVisible fixes the base for the next step. When
 * chenkKillAuotDrop runs, full gauges are emptied and their skills go out in one global event.
 */
#include "game/view/battle/panel/SkillInfoLayer.h"

#include "game/const/Language.h"
#include "game/const/Picture.h"
#include "game/const/ResPath.h"
#include "game/data/RoleData.h"
#include "game/manager/Global.h"
#include "game/util/LabelStyle.h"
#include "game/view/base/MaskLayer.h"
#include "game/view/battle/BattleEvent.h"
#include "game/view/battle/panel/Timers.h"
#include "platform/action/Actions.h"
#include "platform/render/Label.h"
#include "platform/ui/Layout.h"

namespace quillmora {
namespace {

/// The shade covers the board and the lower edge of the bar.
constexpr double shadeHeight = 595 + Config::BATTLE_SCENE_OFFSET_HEIGHT;
/// The gauges hang on the face of the bar, one for each colour, 130 apart.
constexpr double gaugeHeight = shadeHeight + 35;
constexpr double gaugeLeft = 175;
constexpr double gaugeSpacing = 130;
constexpr double cardHeight = shadeHeight - 235;
constexpr auto shadeSweep = ProgressTimer::Sweep::anticlockwise;

} // namespace

// The members are built in the order of their declaration, so the shade is added first, then the
// icons, then the cards. setInfoVisible uses both shade and info, and so has to wait for the body.
SkillInfoLayer::SkillInfoLayer()
    : shade(add<MaskLayer>(Size{stageWidth(), shadeHeight},
                           MaskOptions{.fadeSeconds = 0.3,
                                       .onTouchEnded = [this](Vector2D) { setInfoVisible(false); },
                                       .frame = Picture::RES_YIN_BG_PNG})),
      icons(add<Node>()), info(add<Node>()) {
    setInfoVisible(false);
}

void SkillInfoLayer::addHero(const RoleRow& hero) {
    // Colours count from 1: type 1 stands at 175 and type 3 at 2 * 130 + 175 = 435, each shifted
    // by offSetX().
    const double x = (hero.type - 1) * gaugeSpacing + gaugeLeft + offSetX();
    const SkillRow& skill = skillData().at(hero.skill);
    const std::string picture = goodsData().at(skill.wigetID).frame();

    Node& icon = icons.addChild(loadLayout("node_skill_gauge.csb"));
    icon.setName(fmt::format("skill_{}", hero.type)).setPosition({x, gaugeHeight}).setVisible(false);

    Node& card = info.addChild(loadLayout(fmt::format("{}{}{}", Prefix::PREPETSKILL_CSB, hero.type, CSB)));
    card.setName(fmt::format("item_{}", hero.type)).setPosition({x, cardHeight});
    card.child<Label>("levelCaption").setString(Language::LV);
    card.child<Label>("attackCaption").setString(Language::POWER);
    card.child<Label>("Text_1").setString(hero.level);
    card.child<Label>("Text_2").setString(hero.name);
    card.child<Label>("Text_3").setString(hero.attack);
    Color::setLableShadows(card, {"Text_1", "Text_2", "Text_3"});

    // makeTimer returns a timer at 100 percent, which is a fully shaded picture and so matches the
    // charge of 0 that a new gauge starts with.
    const auto showSkill = [&picture](Node& holder) -> ProgressTimer& {
        holder.child<Sprite>("Sprite_1").displayFrame(picture);
        ProgressTimer& timer = makeTimer(holder.child<Sprite>("Sprite_2"), shadeSweep);
        timer.setName("ProgressTimer");
        return timer;
    };
    gauges.emplace(hero.type, Gauge{skill, icon, showSkill(icon), showSkill(card)});
}

void SkillInfoLayer::setInfoVisible(bool isShown) {
    // The fade is for a layer that was hidden; showing it again while it is open does not make the
    // shade flicker.
    if (isShown && !isInfoVisible())
        shade.sprite.setOpacity(0).runAction(fadeIn(0.3));
    shade.setVisible(isShown);
    info.setVisible(isShown);
}

void SkillInfoLayer::setSkillVisible(int type, bool isShown, bool force) {
    if (!gauges.contains(type))
        return;
    Gauge& gauge = gauges.at(type);
    gauge.icon.setVisible(isShown || (skillIsDrop(type) && !force));
    gauge.original = gauge.cur;
}

// Each grow or step back needs a setSkillVisible after the step before it. From a charge of 4, a
// start with 1 gives 5, and setSkillVisible makes 5 the base; a grow to 2 then gives 5 + 2 - 1 =
// 6. Without that call the base would still be 4 and the result 5.
void SkillInfoLayer::setKillTypePercentage(Step type, int petType, int num) {
    if (!gauges.contains(petType))
        return;
    Gauge& gauge = gauges.at(petType);
    switch (type) {
    case Step::start:
        gauge.original = gauge.cur;
        gauge.cur += num;
        break;
    case Step::grow:
    case Step::stepBack:
        gauge.cur = gauge.original + num - gauge.inrc;
        break;
    case Step::cancel:
        // With a condition of 10 and a charge of 8, a start with 5 is capped at 10, and cancelling
        // it leaves 5.
        gauge.cur -= num;
        gauge.original = gauge.cur;
        break;
    }
    // Stored after the switch, because a grow needs the count of the step before. The cap that
    // follows also keeps isFull right, since it tests for equality.
    gauge.inrc = num;
    // So a line that capped a gauge takes more off it when it is cancelled than it had put on.
    gauge.cur = std::clamp(gauge.cur, 0, gauge.skillData.condition);
    gauge.showCharge();
}

void SkillInfoLayer::chenkKillAuotDrop() {
    std::vector<FiredSkill> fired;
    for (auto& entry : gauges) {
        Gauge& gauge = entry.second;
        if (!gauge.isFull())
            continue;
        // The charge is 0 at once, but the icon goes on looking full for half a second, because
        // showCharge waits until it is hidden. The action may keep a reference to the gauge, as a
        // std::map does not move its entries.
        gauge.original = gauge.inrc = gauge.cur = 0;
        gauge.icon.setVisible(true).runAction(
            sequence(delay(0.5), hide(), call([&gauge] { gauge.showCharge(); })));
        fired.push_back({gauge.skillData, entry.first, gauge.icon.worldPosition()});
    }
    // The event is sent even if no gauge was full, with an empty list.
    dipatchGlobalEvent(BattleEvent::OnDropPetSkill, fired);
}

int SkillInfoLayer::getCharge(int petType) const {
    return gauges.contains(petType) ? gauges.at(petType).cur : 0;
}

bool SkillInfoLayer::skillIsDrop(int petType) const {
    return gauges.contains(petType) && gauges.at(petType).isFull();
}

// The shade is the part still missing: 2 of 8 leaves 75 percent. The factor 100.0 makes this a
// floating-point division.
void SkillInfoLayer::Gauge::showCharge() const {
    const double shaded = 100 - 100.0 * cur / skillData.condition;
    timer.setPercentage(shaded);
    cardTimer.setPercentage(shaded);
}

} // namespace quillmora
