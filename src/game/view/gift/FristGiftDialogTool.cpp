/*
 * Shows the title from the shop table and starts the payment for the pack. A successful payment
 * closes the dialog after a moment; nothing is recorded here as taken, which is why the pack can
 * be offered again.
 */
#include "game/view/gift/FristGiftDialogTool.h"

#include "game/const/Config.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"

namespace quillmora {

void FristGiftDialogTool::onEnter() {
    Color::setLableShadows(*this, {"labelTitle", "label1", "label2", "label3"});
    if (const ShopRow* pack = dPayCenter().getShopDataById(Config::PLAY_ID305))
        child<Text>("labelTitle").setString(pack->title);
    onClick(child<Button>("closeButton"), [this] { close(); });
    onClick(child<Button>("btnBuy").setTitleText(Language::Buy_buyStone),
            [this] { dPayCenter().pay(Config::PLAY_ID305, [this] { closeSoon(); }); });
}

} // namespace quillmora
