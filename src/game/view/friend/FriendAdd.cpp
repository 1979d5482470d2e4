/*
 * Sends a friend request for a typed id and reports the outcome. One button has two roles: it
 * opens the keyboard until something has been edited, then it sends. A successful answer empties
 * the box and asks for the new friend list.
 */
#include "game/view/friend/FriendAdd.h"

#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/view/dataCenter/FriendDataCenter.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

constexpr std::size_t longestIdBytes = 21;

std::string tipFor(int code) {
    switch (code) {
    case RequestResult::done:
        return Language::gm_AddSucceed;
    case RequestResult::alreadyFriends:
        return Language::gm_FriendExist;
    case RequestResult::noSuchPlayer:
        return Language::gm_PlayNil;
    default:
        return Language::gm_RequstError + std::to_string(code);
    }
}

} // namespace

void FriendAdd::onEnter() {
    child<Text>("Text_3").setString(Language::gm_selfAccount + sharedManager().readData(Config::name));
    onClick(child<Button>("Button_1"), [this] { close(); });
    onClick(child<Button>("Button_2"), [this] { onButton(); });
    idBox().setEditHandler([this](EditEvent) { onEdit(); });
    setReady(false);
}

void FriendAdd::onEdit() {
    setReady(true);
    curInputName = idBox().getText();
    std::u32string characters = decodeUtf8(curInputName);
    // The limit counts bytes, but whole characters are removed, so none is cut in half. Eight
    // characters of 3 bytes make 24, and dropping one leaves 21.
    while (encodeUtf8(characters).size() > longestIdBytes)
        characters.pop_back();
    idBox().setText(encodeUtf8(characters));
}

void FriendAdd::onButton() {
    if (!ready)
        return idBox().openKeyboard();
    std::string id = getCurInputName();
    if (id == sharedManager().readData(Config::name))
        return TipsManager::ShowText(Language::gm_cannotAddSelf);
    // Another press now opens the keyboard instead of sending the same request twice, until the
    // next edit.
    setReady(false);
    serverinterface().MsgDoneById(
        ServerInterface::ADDFRIEND,
        [self = Weak<FriendAdd>(*this)](int code) { AddInfoCallBack(self, code); },
        [id = std::move(id)] { return id; });
}

void FriendAdd::setReady(bool isReady) {
    // The flag and the title change together, so the label tells what the next press will do.
    ready = isReady;
    child<Button>("Button_2").setTitleText(ready ? Language::gm_sureAdd : Language::gm_add);
}

void FriendAdd::AddInfoCallBack(const Weak<FriendAdd>& dialog, int code) {
    TipsManager::ShowText(tipFor(code));
    // On a failure the typed id stays in the box, ready to be corrected.
    if (code != RequestResult::done)
        return;
    if (dialog)
        dialog->idBox().setText("");
    // A player who has left gets the new list too, but no dialog that they did not ask for.
    serverinterface().MsgDoneById(ServerInterface::GETFRIEND, [dialog](int listCode) {
        if (dialog)
            FriendDataCenter::msgDone(listCode);
    });
}

EditBox& FriendAdd::idBox() const {
    return child<EditBox>("Image_3/editorId");
}

} // namespace quillmora
