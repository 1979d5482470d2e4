#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// The settings of a build without friends: the switches, and how to reach the makers.
class SettingDialogs final : public DialogBase {
public:
    SettingDialogs() : DialogBase("SettingDialogs.csb") {}

private:
    void onEnter() override;
};

} // namespace quillmora
