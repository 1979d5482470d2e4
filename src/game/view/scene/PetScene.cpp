/*
 * Shows the heroes on one page per type, with a row of tabs and a tinted background that follow
 * the page. Swipes and taps on a tab both end in followPage, which compares the view's page with
 * pageIndex and updates tabs, colours and sound on a change. Hero changes arrive as events, redraw
 * the matching slot and refresh the upgrade marks and badges. Pages count from 0 and types from 1,
 * so the two differ by one throughout.
 */
#include "game/view/scene/PetScene.h"

#include "game/audio/Audio.h"
#include "game/const/Color.h"
#include "game/const/Config.h"
#include "game/const/Picture.h"
#include "game/const/ResPath.h"
#include "game/const/Sound.h"
#include "game/event/EventHandle.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/Display.h"
#include "game/view/comm/HeroCard.h"
#include "game/view/pet/PetSlot.h"
#include "platform/action/Actions.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

#include <utility>

namespace quillmora {
namespace {

constexpr const char* backgroundLayout = "node_colorbg_base.csb";
constexpr int typeCount = Config::DATA_PETTYPE_COUNT;
/// Of the slots, a grid of two by two, from the middle of the window's bottom edge.
constexpr std::array<Vector2D, 4> Postion{{{-165, 670}, {165, 670}, {-165, 330}, {165, 330}}};
constexpr double tabSize = 80;
constexpr Slice tabSlice{28, 30, 28, 30};

// Falls back to the first type when no type has heroes, so the caller gets a valid page either
// way.
int firstTypeWithHeroes() {
    for (int type = 1; type <= typeCount; ++type)
        if (!roleDataManager().getPetsDataBuyType(type).empty())
            return type;
    return 1;
}

/// One look of a type's tab: its piece on its frame, the shade of a tab that is not selected and the
/// badge with the number of heroes that can be levelled up.
std::unique_ptr<Sprite> createMenuItem(int type) {
    auto item = std::make_unique<Sprite>(typeFrame(type));
    item->setSlice(tabSlice).setContentSize({tabSize, tabSize});
    // The names given to the children are how other methods find them: initMenu hides "Mask_1",
    // and updateTrainState fills "sprite" and its "label".
    item->add<Sprite>(typePiece(type)).setName("role").setScale(0.8).setPosition({40, 40});
    item->add<Sprite>(Picture::RES_UI_BG_PNG)
        .setSlice(tabSlice)
        .setContentSize({tabSize, tabSize})
        .setName("Mask_1")
        .setPosition({40, 40});
    Node& badge = item->add<Sprite>(fmt::format("{}1{}", Prefix::PREMOVES_NNG, PNG));
    badge.setName("sprite").setScale(0.5).setPosition({40, 80}).setVisible(false);
    badge.add<Text>("", 70).setTextColor({66, 95, 0}).setName("label").setPosition({30, 31});
    return item;
}

} // namespace

void PetScene::onEnter() {
    layerColor = &registerLayout(backgroundLayout, addToBgLayer(display::createUI(backgroundLayout)));
    layerColor->setName("layerColor").stageCenter();
    // The order matters: initMenu selects a tab by the pageIndex that initPageView sets, and
    // updateTrainState needs both the slots and the tabs.
    initPageView();
    initMenu();
    addCountersAndReturnButton(Sound::SOUND_UI_MAP_BACK);
    updateTrainState();
    addEventListener(Event::UPDATA_PETUI, [this](const PetChange& change) { updataUI(change); });
    EventHandle::start(*this, "hero");
    QorvSdkData::showBanner();
}

void PetScene::initPageView() {
    pageView = &gLayer.add<PageView>(stageSize());
    // A third of the dots per inch makes the threshold about a third of an inch of travel, for
    // example 100 at 300 dpi.
    pageView->setTurnThreshold(device().dpi / 3).setTurnHandler([this] { followPage(); }).setName("pageView");
    for (int type = 1; type <= typeCount; ++type)
        createItemPage(type);

    const int type = firstTypeWithHeroes();
    // Set before the jump, so that followPage would see no change and stay silent if the jump
    // reported a turn.
    pageIndex = type - 1;
    pageView->jumpToPage(pageIndex);
    // The first type has no neighbour on its left and fades from its own colour.
    changePetBg(type, std::max(type - 1, 1));
}

void PetScene::createItemPage(int type) {
    Node& page = pageView->addPage().setName(fmt::format("page_{}", type));
    for (const GropPhotoRow& group : gropPhotoData()) {
        if (group.type != type)
            continue;
        // The slot calls back into updateTrainState, which goes over the whole scene, because the
        // badges on the tabs count across slots.
        PetSlot& slot = page.add<PetSlot>(group, [this] { updateTrainState(); });
        // The place in the group runs from 1 to 4; at() throws for anything else. On a window 750
        // wide, place 1 stands at x = 375 - 165 = 210 and place 2 at 540.
        slot.setName(fmt::format("item_{}", group.pos))
            .setPosition(Postion.at(group.pos - 1) + Vector2D{stageWidth() / 2, 0});
        // A plain pointer for quick access; the page owns the slot.
        roleItem.push_back(&slot);
    }
}

void PetScene::initMenu() {
    menu = &addToUILayer(std::make_unique<Node>()).setName("menu").stageLeftBottom({0, 145});
    for (int type = 1; type <= typeCount; ++type) {
        auto& tab = menu->add<Image>();
        tab.setContentSize({tabSize, tabSize})
            .setName(fmt::format("tab_{}", type))
            .setTag(type)
            .setPosition({(type - 1) * 90 + 190 + offSetX(), 0});
        // Both looks lie on the same spot, and selectTab changes which one is visible. A node has
        // one parent, so each look is built anew.
        tab.addChild(createMenuItem(type)).setName("normal").setPosition({40, 40});
        Node& selected = tab.addChild(createMenuItem(type)).setName("selected").setPosition({40, 40});
        selected.child("Mask_1").setVisible(false);
        const auto turn = [this, type] {
            // The selection follows at once. A later report of the same turn finds pageIndex up to
            // date and does nothing.
            pageView->scrollToPage(type - 1);
            followPage();
        };
        onClick(tab, turn, plainClick);
    }
    selectTab();
}

Control& PetScene::tab(int type) const {
    return menu->child<Control>(fmt::format("tab_{}", type));
}

void PetScene::selectTab() {
    for (int type = 1; type <= typeCount; ++type) {
        const bool isSelected = type == pageIndex + 1;
        tab(type).child("normal").setVisible(!isSelected);
        tab(type).child("selected").setVisible(isSelected);
    }
}

void PetScene::followPage() {
    // Stores the new index and yields the old one in a single step; the early return keeps a
    // repeated call from replaying the sound and the fade.
    const int left = std::exchange(pageIndex, pageView->getCurPageIndex());
    if (pageIndex == left)
        return;
    const int type = pageIndex + 1;
    selectTab();
    // The passing colour is that of the type next to the new one on the side the view came from:
    // going from 1 to 4 uses 3, going from 4 to 2 uses 3 as well. The result stays within the
    // types, since a move right ends at 2 or more and a move left below the last.
    changePetBg(type, pageIndex > left ? type - 1 : type + 1);
    audio().playSound(Sound::SOUND_UI_HERO_SLIDE);
}

void PetScene::changePetBg(int type, int neighbour) {
    layerColor->child("imgBg1").setColor(Color::BgColor2(type));
    Node& passing = layerColor->child("imgBg2");
    // A fade still running from a quick earlier turn would keep lowering the opacity that is set
    // next.
    passing.stopAllActions();
    passing.setColor(Color::BgColor2(neighbour)).setOpacity(255).runAction(fadeOut(0.4));
}

void PetScene::updateTrainState() {
    const PetTrainState state = roleDataManager().getPetTrainState();
    // Slots that no longer qualify are passed false, which takes back an earlier mark.
    for (PetSlot* slot : roleItem)
        slot->markUpgradable(std::ranges::count(state.ids, slot->heroId()) > 0);
    // A type without an entry keeps its badge as it was, so a count that has dropped to 0 must be
    // listed to hide it. Both looks are updated because selecting a tab merely switches between
    // them.
    for (const auto& [type, count] : state.countOfType) {
        for (const char* look : {"normal", "selected"}) {
            Node& badge = tab(type).child(look).child("sprite");
            badge.setVisible(count > 0);
            badge.child<Text>("label").setString(count > 0 ? std::to_string(count) : "");
        }
    }
}

void PetScene::updataUI(const PetChange& change) {
    const auto found = std::ranges::find(roleItem, change.id, &PetSlot::heroId);
    // A changed hero without a slot here is ignored.
    if (found == roleItem.end())
        return;
    (*found)->showOwned(change.roleData);
    updateTrainState();
}

} // namespace quillmora
