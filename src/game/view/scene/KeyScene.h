#pragma once

#include "game/manager/DropDataCtrl.h"
#include "game/view/comm/RoomScene.h"

#include <deque>

namespace quillmora {

class Chest;
class ChestPage;
class KeyPanel;

/// The chest room, where keys are spent on pages of nine chests.
class KeyScene final : public RoomScene {
private:
    struct Announcement {
        Chest& chest;
        const DropRow& prize;
    };

    void onEnter() override;
    void initButtonHandler();
    void showReturnButton();
    ChestPage& createBoxPage(std::string pageName);

    /// No chest can be chosen while a prize is announced or the pages slide.
    bool isBusy() const { return !announcements.empty() || isSliding; }
    void touchEndedHandler(Chest& chest);
    void signHandlers();
    void updateAKeyOpen();
    /// False, with the chest shut again, when there was nothing to draw.
    bool openBox(Chest& chest);
    void announceFirst();
    void endAnnouncement();
    void chekPage();

    KeyPanel* keyPanel = nullptr;
    ChestPage* page = nullptr;
    ChestPage* sparePage = nullptr;
    DrawCounts timeTable;
    /// Prizes that are granted and wait for their dialogs; the first one is on show. There are several
    /// when keys were in the air together.
    std::deque<Announcement> announcements;
    bool isSliding = false;
    /// A one-key open goes on after the announcements.
    bool isOpeningAll = false;
    /// A roll has had nothing to draw, so the room can be left with keys in hand.
    bool hasRunDry = false;
};

} // namespace quillmora
