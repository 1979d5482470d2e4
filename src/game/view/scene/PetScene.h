#pragma once

#include "game/const/Event.h"
#include "game/view/comm/RoomScene.h"

namespace quillmora {

class Control;
class PageView;
class PetSlot;

/// The heroes screen: a page of heroes for each type, and a tab for each page.
class PetScene final : public RoomScene {
private:
    void onEnter() override;
    void initPageView();
    void createItemPage(int type);
    void initMenu();

    Control& tab(int type) const;
    void selectTab();
    /// Brings the tabs and the background up to the page that the view shows or is scrolling to.
    void followPage();
    /// The background passes to the colour of the type from that of its neighbour.
    void changePetBg(int type, int neighbour);
    void updateTrainState();
    void updataUI(const PetChange& change);

    Node* layerColor = nullptr;
    PageView* pageView = nullptr;
    Node* menu = nullptr;
    std::vector<PetSlot*> roleItem;
    /// One less than the type on show.
    int pageIndex = 0;
};

} // namespace quillmora
