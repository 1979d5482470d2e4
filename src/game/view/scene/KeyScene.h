#pragma once

#include "game/manager/DropDataCtrl.h"
#include "game/view/comm/FlyToModel.h"
#include "game/view/comm/RoomScene.h"

namespace quillmora {

class Chest;
class ChestPage;
class KeyPanel;

/// The chest room, where keys are spent on pages of nine chests.
class KeyScene final : public RoomScene {
private:
    void onEnter() override;
    void initButtonHandler();
    void showReturnButton();
    ChestPage& createBoxPage(std::string pageName);

    /// No chest can be chosen while a prize is announced or the pages slide.
    bool isBusy() const { return isAnnouncing || isSliding; }
    void touchEndedHandler(Chest& chest);
    void signHandlers();
    void updateAKeyOpen();
    /// Null when there is nothing to draw.
    const DropRow* roll();
    /// Saves the chest's prize before anything is shown, so that quitting cannot lose it.
    void award(Chest& chest, const DropRow& prize);
    void openBox(Chest& chest, const DropRow& prize);
    void announce(Chest& chest, const DropRow& prize);
    void endAnnouncement();
    void chekPage();

    std::optional<FlyToModel> flights;
    KeyPanel* keyPanel = nullptr;
    ChestPage* page = nullptr;
    ChestPage* sparePage = nullptr;
    DrawCounts timeTable;
    /// From the roll of a prize that has a dialog until that is closed.
    bool isAnnouncing = false;
    bool isSliding = false;
    /// A one-key open goes on after each announcement.
    bool isOpeningAll = false;
    /// A roll has had nothing to draw, so the room can be left with keys in hand.
    bool hasRunDry = false;
};

} // namespace quillmora
