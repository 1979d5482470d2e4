/*
 * Stretches one picture over the given size and brings it to the wanted opacity, while the layer
 * itself takes the touches.
 */
#include "game/view/base/MaskLayer.h"

#include "game/const/Picture.h"
#include "game/extern/NodeEx.h"
#include "platform/action/Actions.h"
#include "platform/ui/Image.h"

namespace quillmora {

MaskLayer::MaskLayer(Size size, MaskOptions options)
    : Node(size), sprite(add<Image>(options.frame.empty() ? Picture::RES_DIALOG_BG_PNG : options.frame)) {
    sprite.setAnchorPoint({}).setContentSize(size);
    // With fadeSeconds at 0 the opacity is set at once, without an action.
    if (options.fadeSeconds > 0)
        sprite.runAction(fadeTo(options.fadeSeconds, options.opacity));
    else
        sprite.setOpacity(options.opacity);
    setTouchHandler(*this, {}, {}, std::move(options.onTouchEnded));
}

} // namespace quillmora
