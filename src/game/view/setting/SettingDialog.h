#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

class EditBox;

/// The settings of a build with friends: the switches, the account id, and the nickname, which is
/// chosen once.
class SettingDialog final : public DialogBase {
public:
    SettingDialog() : DialogBase("SettingDialog.csb") {}

private:
    enum class Naming { offered, editing, settled };

    void onEnter() override;
    void wireNickname();
    void answerConfirmationBox();
    void showNaming(Naming naming);
    void showNickname(const std::string& nickname);
    void sureBtnClick();
    void canelBtnClick();
    EditBox& nameBox() const;
};

} // namespace quillmora
