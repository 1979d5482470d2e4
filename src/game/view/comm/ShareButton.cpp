/*
 * With sharing on, the neighbour stays where its layout put it; with sharing off, the hidden
 * button gets no click handler.
 */
#include "game/view/comm/ShareButton.h"

#include "game/extern/WidgetEx.h"
#include "sdk/DPayCenter.h"
#include "sdk/umengInterFace.h"

namespace quillmora {

void wireShareButton(Control& share, Node& neighbour, double middleX) {
    if (dPayCenter().isOpenUmeng) {
        onClick(share, umengInterFace::screen);
    } else {
        share.setVisible(false);
        neighbour.setPositionX(middleX);
    }
}

} // namespace quillmora
