/*
 * Shows the app's name and the question. The confirming button hands over to the payment center's
 * exit handler and doesn't close the dialog itself; the other one just closes it.
 */
#include "game/view/messagebox/GameExit.h"

#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {

void GameExit::onEnter() {
    child<Text>("Text_1").setString(dPayCenter().app_name);
    child<Text>("Text_Msg").setString(Language::Game_Exit);
    Color::setLableShadows(*this, {"Text_1", "Text_Msg"});
    onClick(child<Button>("Button_sucess").setTitleText(Language::Game_Appraisal),
            DPayCenter::GameExitsHandler);
    onClick(child<Button>("Button_canel").setTitleText(Language::Game_No), [this] { close(); });
}

} // namespace quillmora
