/*
 * Builds the button from its layout and hands it over unattached; the click handler keeps a
 * reference to the scene, so the button must not outlive it.
 */
#include "game/view/comm/ReturnButton.h"

#include "game/const/Csbs.h"
#include "game/extern/WidgetEx.h"
#include "game/util/Display.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"

namespace quillmora {

std::unique_ptr<Node> createReturnButton(Node& scene, std::string sound) {
    auto holder = display::createUI(Csbs::NODE_RETURN_CSB);
    holder->setName("ReturnButton").stageRightBottom({-70, 145});
    onClick(holder->child<Control>("Button_1"), [&scene] { userAccountDataCenter().openCityScene(scene); },
            {.url = std::move(sound)});
    return holder;
}

} // namespace quillmora
