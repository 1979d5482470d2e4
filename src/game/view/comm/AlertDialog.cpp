/*
 * Shows a message from its `AlertParam`, with the stock title and button text where those are
 * empty, and routes both ways out through `answer`, each with its own callback.
 */
#include "game/view/comm/AlertDialog.h"

#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/util/LabelStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quillmora {

void AlertDialog::onEnter() {
    Color::setLableShadows(*this, {"Text_1", "Text_2"});
    child<Text>("Text_1").setString(param.title.empty() ? Language::Game_Tips : param.title);
    child<Text>("Text_2").setString(param.text);
    child<Button>("Button_1").setTitleText(param.okText.empty() ? Language::Game_OK : param.okText);
    onClick(child<Button>("Button_1"), [this] { answer(param.okFun); });
    onClick(child<Button>("closeButton"), [this] { answer(param.closeFun); }, {.isSingle = false});
}

// `callback` refers to a member of this dialog's `param`, so it runs before `close`. An empty one
// is skipped, and the dialog closes all the same.
void AlertDialog::answer(const Callback& callback) {
    if (callback)
        callback();
    close();
}

} // namespace quillmora
