/*
 * Sets each mark from the audio state at once, and on a click flips that state and reads it back,
 * so that the mark follows `audio()` and not a copy kept here.
 */
#include "game/view/comm/AudioSwitches.h"

#include "game/audio/Audio.h"
#include "game/extern/WidgetEx.h"

namespace quillmora {

void wireAudioSwitches(Control& musicButton, Control& soundButton) {
    Node& musicOff = musicButton.child("music_2").setVisible(!audio().bgm);
    onClick(musicButton, [&musicOff] {
        audio().switchMusic(!audio().bgm);
        musicOff.setVisible(!audio().bgm);
    });
    Node& soundOff = soundButton.child("sound_2").setVisible(!audio().sound);
    onClick(soundButton, [&soundOff] {
        audio().switchSound(!audio().sound);
        soundOff.setVisible(!audio().sound);
    });
}

} // namespace quillmora
