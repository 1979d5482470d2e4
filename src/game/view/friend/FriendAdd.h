#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

class EditBox;

/// Adds a friend by account id. Its button first opens the keyboard, and then sends what was typed.
class FriendAdd final : public DialogBase {
public:
    FriendAdd() : DialogBase("Node_tianjiahaoyou.csb") {}

    /// The id as the edit box held it at its last event, before a text too long was cut.
    const std::string& getCurInputName() const { return curInputName; }

private:
    void onEnter() override;
    void onEdit();
    void onButton();
    void setReady(bool isReady);
    static void AddInfoCallBack(const Weak<FriendAdd>& dialog, int code);
    EditBox& idBox() const;

    bool ready = false;
    std::string curInputName;
};

} // namespace quillmora
