/*
 * Fills the settings dialog and leads the player through choosing a nickname. The name box starts
 * as an offer, turns to editing on an edit event, and is settled once a name is saved. The sure
 * button opens a message box, and the handlers left in UserAccountDataCenter carry on from there:
 * sureBtnClick checks the name and sends it, canelBtnClick goes back to the offer. The name is
 * saved only after the server answers with success.
 */
#include "game/view/setting/SettingDialog.h"

#include "game/const/DirtyWord.h"
#include "game/const/Language.h"
#include "game/manager/DialogManager.h"
#include "game/manager/SharedManager.h"
#include "game/manager/TipsManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/AudioSwitches.h"
#include "game/view/comm/Banner.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

// Needs nothing from the dialog, so a name that the server accepts is kept even if the dialog has
// closed by then.
void keepNickname(const std::string& nickname) {
    TipsManager::ShowText(Language::gm_motifyNameSucceed);
    sharedManager().saveData(Config::playName, nickname, true);
    userAccountDataCenter().saveAllUserDataToServer();
}

} // namespace

void SettingDialog::onEnter() {
    showBannerUntilClosed(*this);
    wireAudioSwitches(child<Control>("Button_5"), child<Control>("Button_6"));
    Color::setLableShadow(child<Text>("Text_Title").setString(Language::SETTING));
    const std::string& account = sharedManager().readData(Config::name);
    child<Text>("Text_4").setString(Language::gm_Account);
    child<Text>("Text_2").setString(account == noName ? "" : account);
    wireNickname();
    answerConfirmationBox();
}

void SettingDialog::wireNickname() {
    const Node& frame = child("Image_2");
    // The frame and the box may have different parents, so the position goes through world space.
    nameBox()
        .setContentSize(frame.getContentSize())
        .setPosition(nameBox().getParent()->convertToNodeSpace(frame.worldPosition()));
    auto& suggestion = child<Text>("Text_name");
    // The layout's suggested name moves into the box, and its label is then emptied so that the
    // two do not overlap.
    nameBox().setText(suggestion.getString()).setEditHandler([this](EditEvent) {
        showNaming(Naming::editing);
    });
    suggestion.setString("");
    onClick(child<Button>("Button_motify"), [this] { nameBox().openKeyboard(); });
    // Nothing is sent on this click; sending waits for sureBtnClick.
    onClick(child<Button>("Button_sure"), [] { dialogManager().open(Dialog::messageBox); });

    if (const std::string& nickname = sharedManager().readData(Config::playName); nickname != noName)
        showNickname(nickname);
    else
        showNaming(Naming::offered);
}

void SettingDialog::answerConfirmationBox() {
    // The handlers are stored outside the dialog and can outlive it, so they hold a weak reference
    // and do nothing once it has gone.
    const Weak<SettingDialog> self = *this;
    userAccountDataCenter().settingSureClick = [self] {
        if (self)
            self->sureBtnClick();
    };
    userAccountDataCenter().settingCanelClick = [self] {
        if (self)
            self->canelBtnClick();
    };
}

void SettingDialog::showNaming(Naming naming) {
    // When the name is settled, neither button shows.
    child("Button_motify").setVisible(naming == Naming::offered);
    child("Button_sure").setVisible(naming == Naming::editing);
}

void SettingDialog::showNickname(const std::string& nickname) {
    nameBox().closeKeyboard();
    nameBox().setText(nickname).setTouchEnabled(false);
    showNaming(Naming::settled);
}

/// The name that passes the checks is the one sent and saved, whatever is typed meanwhile.
void SettingDialog::sureBtnClick() {
    const std::string nickname = nameBox().getText();
    // "nil" is refused as a name because the save uses it for no nickname, and the dialog would
    // offer the choice again.
    if (nickname.empty() || nickname == noName)
        return TipsManager::ShowText(Language::gm_NameNil);
    if (DirtyWord::isDirtyWord(nickname))
        return TipsManager::ShowText(Language::gm_DirtyWord);

    // The reply may come after the dialog has closed, so the name is captured by value and the
    // dialog weakly.
    const auto motifyCallBack = [self = Weak<SettingDialog>(*this), nickname](int code) {
        if (code != RequestResult::done)
            return;
        keepNickname(nickname);
        if (self)
            self->showNickname(nickname);
    };
    serverinterface().MsgDoneById(ServerInterface::MOTIFYNAME, motifyCallBack,
                                  [sent = nickname] { return sent; });
}

void SettingDialog::canelBtnClick() {
    // A settled name has touch switched off in showNickname, so a late cancel does not bring the
    // offer back.
    if (nameBox().isTouchEnabled())
        showNaming(Naming::offered);
}

EditBox& SettingDialog::nameBox() const {
    return child<EditBox>("Image_base/editorName");
}

} // namespace quillmora
