#include "platform/ui/Panel.h"

namespace quillmora {

Panel::Panel(Size size) {
    setAnchorPoint({}).setContentSize(size);
}

Panel& Panel::setClippingEnabled(bool isClipping) {
    clipping = isClipping;
    return *this;
}

void Panel::visit(Canvas& canvas, const DrawState& inherited) {
    if (clipping)
        canvas.pushClip(stateBelow(inherited).transform.bounds({{}, getContentSize()}));
    Control::visit(canvas, inherited);
    if (clipping)
        canvas.popClip();
}

} // namespace quillmora
