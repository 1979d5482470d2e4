#include "game/view/scene/PetScene.h"

#include "game/audio/Audio.h"
#include "game/const/Color.h"
#include "game/const/Config.h"
#include "game/const/Sound.h"
#include "game/event/EventHandle.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/util/Display.h"
#include "game/view/pet/PetSlot.h"
#include "platform/action/Actions.h"
#include "platform/core/Engine.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "sdk/QorvSdkData.h"

#include <utility>

namespace quillmora {
namespace {

constexpr const char* backgroundLayout = "node_colorbg_base.csb";
constexpr int typeCount = Config::DATA_PETTYPE_COUNT;
/// Of the slots, from the middle of the window's bottom edge.
constexpr std::array<Vector2D, 3> Postion{{{-155, 822}, {155, 822}, {0, 452}}};

int firstTypeWithHeroes() {
    for (int type = 1; type <= typeCount; ++type)
        if (!roleDataManager().getPetsDataBuyType(type).empty())
            return type;
    return 1;
}

} // namespace

void PetScene::onEnter() {
    layerColor = &registerLayout(backgroundLayout, addToBgLayer(display::createUI(backgroundLayout)));
    layerColor->setName("layerColor").stageCenter();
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
    pageView->setTurnThreshold(device().dpi / 3).setTurnHandler([this] { followPage(); }).setName("pageView");
    for (int type = 1; type <= typeCount; ++type)
        createItemPage(type);

    const int type = firstTypeWithHeroes();
    pageIndex = type - 1;
    pageView->jumpToPage(pageIndex);
    changePetBg(type, std::max(type - 1, 1));
}

void PetScene::createItemPage(int type) {
    Node& page = pageView->addPage().setName(fmt::format("page_{}", type));
    for (const GropPhotoRow& group : gropPhotoData()) {
        if (group.type != type)
            continue;
        PetSlot& slot = page.add<PetSlot>(group, [this] { updateTrainState(); });
        slot.setName(fmt::format("item_{}", group.pos))
            .setPosition(Postion.at(group.pos - 1) + Vector2D{stageWidth() / 2, 0});
        roleItem.push_back(&slot);
    }
}

void PetScene::initMenu() {
    menu = &addToUILayer(display::createUI("node_petMenu_base.csb")).setName("menu").stageBottom({0, 136});
    for (int type = 1; type <= typeCount; ++type) {
        const auto turn = [this, type] {
            pageView->scrollToPage(type - 1);
            followPage();
        };
        onClick(tab(type), turn, plainClick);
    }
    selectTab();
}

Control& PetScene::tab(int type) const {
    return menu->child<Control>(fmt::format("tab_{}", type));
}

void PetScene::selectTab() {
    for (int type = 1; type <= typeCount; ++type)
        tab(type).child("Mask_1").setVisible(type != pageIndex + 1);
}

void PetScene::followPage() {
    const int left = std::exchange(pageIndex, pageView->getCurPageIndex());
    if (pageIndex == left)
        return;
    const int type = pageIndex + 1;
    selectTab();
    changePetBg(type, pageIndex > left ? type - 1 : type + 1);
    audio().playSound(Sound::SOUND_UI_HERO_SLIDE);
}

void PetScene::changePetBg(int type, int neighbour) {
    layerColor->child("imgBg1").setColor(Color::BgColor2(type));
    Node& passing = layerColor->child("imgBg2");
    passing.stopAllActions();
    passing.setColor(Color::BgColor2(neighbour)).setOpacity(255).runAction(fadeOut(0.4));
}

void PetScene::updateTrainState() {
    const PetTrainState state = roleDataManager().getPetTrainState();
    for (PetSlot* slot : roleItem)
        slot->markUpgradable(std::ranges::count(state.ids, slot->heroId()) > 0);
    for (const auto& [type, count] : state.countOfType) {
        tab(type).child("sprite").setVisible(count > 0);
        tab(type).child<Text>("sprite/label").setString(count);
    }
}

void PetScene::updataUI(const PetChange& change) {
    const auto found = std::ranges::find(roleItem, change.id, &PetSlot::heroId);
    if (found == roleItem.end())
        return;
    (*found)->showOwned(change.roleData);
    updateTrainState();
}

} // namespace quillmora
