#pragma once

#include "game/const/Dialog.h"
#include "game/view/base/DialogBase.h"

namespace quillmora {

/// A message with one button, for any screen that needs one.
class AlertDialog final : public DialogBase {
public:
    explicit AlertDialog(AlertParam param) : DialogBase("AlertDialog.csb"), param(std::move(param)) {}

private:
    void onEnter() override;
    void answer(const Callback& callback);

    AlertParam param;
};

} // namespace quillmora
