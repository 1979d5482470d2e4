/*
 * Checks how the switches for music and effects treat requests, by reading what the test's speaker
 * played and what was logged.
 */
#include "game/audio/Audio.h"

#include "game/const/Sound.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using AudioTest = GameTest;

TEST_F(AudioTest, MusicAskedForInSilencePlaysOnceItIsSwitchedOn) {
    audio().playMusic(Sound::MUSIC_MAP_BGM);
    audio().switchMusic(false);
    audio().playMusic(Sound::MUSIC_BATTLE_BGM);
    // Nothing sounds while the switch is off, yet the request is remembered: switching on plays
    // the battle music, not the map music from before.
    EXPECT_EQ(speaker().music(), "");
    audio().switchMusic(true);
    EXPECT_EQ(speaker().music(), Sound::MUSIC_BATTLE_BGM.text());

    // Neither an empty name nor keeping the music that already plays may add a start.
    const int starts = speaker().musicStarts();
    audio().playMusic("");
    EXPECT_EQ(logLines().back(), "Audio.playMusic() - invalid filename");
    audio().keepMusic(Sound::MUSIC_BATTLE_BGM);
    EXPECT_EQ(speaker().musicStarts(), starts);
}

TEST_F(AudioTest, AnEffectReportsItsEndUnlessTheSwitchCutsItShort) {
    int ends = 0;
    audio().playAudio(Sound::SOUND_KEY, false, [&] { ++ends; });
    run(2);
    EXPECT_EQ(ends, 1);

    // The switch cuts this one off, so its callback must stay silent even after the later run.
    const Audio::Handle playing = audio().playAudio(Sound::SOUND_KEY, false, [&] { ++ends; });
    audio().switchSound(false);
    EXPECT_FALSE(audio().isSoundPlaying(playing));
    EXPECT_FALSE(audio().playSound(Sound::SOUND_KEY));
    const std::size_t lines = logLines().size();
    EXPECT_FALSE(audio().playSound(""));
    EXPECT_EQ(logLines().size(), lines) << "effects that are off log nothing";
    audio().switchSound(true);
    EXPECT_FALSE(audio().playSound(""));
    EXPECT_EQ(logLines().back(), R"(Audio.playSound() - invalid filename "")");
    run(2);
    EXPECT_EQ(ends, 1);
    // The two plays are the one that ended and the one cut short; the call made with effects off
    // adds none.
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_KEY), 2);
}

} // namespace
} // namespace quillmora
