/*
 * Flies the item from its chest to "nodeItem", then shows the panel with a light turning behind
 * it. The button closes the dialog and hands the item's position to the opener's callback.
 */
#include "game/view/key/DialogItemInfo.h"

#include "game/const/Language.h"
#include "game/data/GoodsData.h"
#include "game/extern/WidgetEx.h"
#include "platform/action/Actions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {

void DialogItemInfo::onEnter() {
    child<Text>("imgBg/labelName").setString(goodsData().at(param.goods).des);
    child<Text>("imgBg/labelHint").setString(Language::Get_ItemHint);
    onClick(child<Button>("imgBg/closeButton").setTitleText(Language::Game_OK), [this] { collect(); },
            {.isSound = false});

    Node& place = child("nodeItem");
    Sprite& item = place.add<Sprite>(goodsData().at(param.goods).frame());
    // The start point is given in the window, but the item moves in the coordinates of its parent.
    flyIn(item, child("imgBg"), {.from = place.convertToNodeSpace(param.starPoint), .endScale = 2},
          [this] { child("imgBg/imgLight").runAction(repeatForever(rotateBy(5, 360))); });
}

void DialogItemInfo::collect() {
    // Position and callback are copied here, before leaveFor closes the dialog.
    leaveFor([item = child("nodeItem").worldPosition(), collected = param.funCloseCallBack] {
        if (collected)
            collected(item);
    });
}

} // namespace quillmora
