/*
 * Fades one stretched picture in and out over the board. isShown holds where the fade is heading,
 * not the present opacity, so a repeated fadeIn or fadeOut does not restart it. A change stops the
 * running action first, lest an old fade-out hide a mask that has been shown again.
 */
#include "game/view/battle/board/BoardMask.h"

#include "game/const/Config.h"
#include "game/const/Picture.h"
#include "platform/action/Actions.h"
#include "platform/ui/Image.h"

namespace quillmora {

BoardMask::BoardMask() : sprite(add<Image>(Picture::RES_DIALOG_BG_PNG.text())) {
    const Size size{Config::Element_Grid_Width * Config::Grid_MAX_Pix_Width,
                    Config::Element_Grid_Height * Config::Grid_MAX_Pix_Height};
    sprite.setAnchorPoint({}).setContentSize(size).setPosition({0, -Config::Grid_MAX_Pix_Height});
    sprite.setOpacity(0).runAction(fadeTo(0.5, 255));
    // Reads the flag at each touch, so a change of isLocked counts from the next one.
    setTouchListener({.began = [this](const Touch&) { return isLocked; }});
}

void BoardMask::fadeIn() {
    if (isShown)
        return;
    isShown = true;
    sprite.stopAllActions();
    sprite.setVisible(true).runAction(fadeTo(0.2, 255));
}

void BoardMask::fadeOut() {
    if (!isShown)
        return;
    isShown = false;
    sprite.stopAllActions();
    sprite.runAction(sequence(fadeTo(hideSeconds, 0), hide()));
}

void BoardMask::hideAtOnce() {
    isShown = false;
    sprite.stopAllActions();
    sprite.setOpacity(0).setVisible(false);
}

} // namespace quillmora
