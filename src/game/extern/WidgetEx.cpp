/*
 * Gives a control the behaviour of a button. onClick() installs one press handler that plays the
 * sound, shrinks the control and springs it back, and runs the callback either at the release or
 * after the spring. setTintedEnabled() switches touches and tint together.
 */
#include "game/extern/WidgetEx.h"

#include "game/audio/Audio.h"
#include "game/const/Sound.h"
#include "platform/action/Actions.h"
#include "platform/scene/Director.h"

namespace quillmora {
namespace {

constexpr double pressSeconds = 0.05;
constexpr double pressedScale = 0.8;

} // namespace

void onClick(Control& control, Callback handler, ClickOptions options) {
    // A second tap can land while the first is still springing back; what the first did then counts.
    const Callback act = [&control, handler = std::move(handler)] {
        // Asked when the callback is due, not when the press began, since the control may have
        // been disabled or hidden in between.
        if (control.isTouchEnabled() && control.isShowing() && !director().isChangingScene())
            handler();
    };
    control.setTouchEnabled(true);
    // The resting scale is captured here, so set the control's scale before calling onClick().
    // Measuring it at each press could take a half-sprung size for the resting one.
    control.setPressHandler(
        [&control, act, options = std::move(options), curScale = control.getScales()](TouchPhase phase) {
            if (phase == TouchPhase::began && options.isSound)
                audio().playSound(options.url.empty() ? Sound::SOUND_UI_MAP_CLICK : options.url);
            if (!options.isSingle) {
                if (phase == TouchPhase::ended)
                    act();
            } else if (phase == TouchPhase::began) {
                control.runAction(scaleToEx(pressSeconds, curScale * pressedScale));
            } else if (phase != TouchPhase::moved) {
                // Ended and cancelled presses both spring back, but only an ended one carries the
                // callback.
                control.runAction(sequence(scaleToEx(pressSeconds, curScale),
                                           call(phase == TouchPhase::ended ? act : nullptr)));
            }
        });
}

Control& setTintedEnabled(Control& control, bool isEnabled, Rgba tint) {
    control.setTouchEnabled(isEnabled).setColor(isEnabled ? Rgba{} : tint);
    return control;
}

} // namespace quillmora
