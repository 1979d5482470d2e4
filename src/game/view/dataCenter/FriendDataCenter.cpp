/*
 * Fetches the friend list for the screen and keeps the placeholder rows in the save. showFriends
 * sends the request, and msgDone turns its result into a dialog or a tip. The placeholders are
 * separate: they are made relative to the player's own saved progress and stored as one list.
 */
#include "game/view/dataCenter/FriendDataCenter.h"

#include "game/const/Language.h"
#include "game/manager/DialogManager.h"
#include "game/manager/SceneManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/Functions.h"
#include "game/view/serverInterface/ServerInterface.h"

namespace quillmora::FriendDataCenter {

void showFriends() {
    // The answer may come after the scene has changed; the weak reference then is empty and the
    // result is dropped.
    const Weak<BaseScene> scene = sceneManager().currentScene();
    serverinterface().MsgDoneById(ServerInterface::GETFRIEND, [scene](int code) {
        if (scene)
            msgDone(code);
    });
}

// A code other than these three does nothing.
void msgDone(int code) {
    if (code == FriendListResult::received)
        dialogManager().open(Dialog::friends);
    else if (code == FriendListResult::noConnection)
        TipsManager::ShowText(Language::gm_ServerClose);
    else if (code == FriendListResult::refused)
        TipsManager::ShowText(Language::gm_SeverConnectFails);
}

FriendRecords getLocalData() {
    return sharedManager().readData(Config::friendInfo);
}

void saveLocalData(const FriendRecords& placeholders) {
    sharedManager().saveData(Config::friendInfo, placeholders, true);
}

FriendRecord placeholderAhead(std::string name, int levels, int stars) {
    // Turns the saved level id into a number that counts from 1: an id equal to FIRST_POINT gives
    // 1, and one four higher gives 5.
    const int levelNumber = sharedManager().readData(Config::POINT) - Config::FIRST_POINT + 1;
    return {std::move(name), levelNumber + levels, sharedManager().readData(Config::Star).count + stars};
}

void addNoticePlaceholder() {
    randomseedFromClock();
    // One draw sets both leads, at two stars a level: a lead of 3 means 3 levels and 6 stars.
    const int lead = random_range(1, 12);
    // Saving replaces the whole list, so the earlier rows are read first and the new one is put at
    // the end.
    FriendRecords placeholders = getLocalData();
    placeholders.push_back(placeholderAhead("未命名玩家", lead, 2 * lead));
    saveLocalData(placeholders);
}

} // namespace quillmora::FriendDataCenter
