/*
 * Plays real sound files through the mixer with SDL's dummy driver, which needs no device, and
 * once with a driver that does not exist. Effects are followed by the id that playEffect returns,
 * and time here is real time, not steps.
 */
#include "platform/audio/MixerOutput.h"

#include "platform/storage/Files.h"
#include "support/Fixture.h"

#include <cstdlib>
#include <thread>

namespace quillmora {
namespace {

class MixerOutputTest : public EngineTest {
protected:
    static std::unique_ptr<AudioOutput> openWithDriver(const char* driver) {
        // SDL reads the variable when it opens audio, so it is set first, over the value an
        // earlier test left.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return openMixerOutput();
    }

    const std::string click = "audio/sound_ui_map_click.mp3";
    const std::string music = "audio/music_map_bgm.mp3";
};

TEST_F(MixerOutputTest, PlaysMusicAndEffectsToTheirEnd) {
    const auto output = openWithDriver("dummy");
    output->playMusic(music, true);
    output->preloadEffect(click);
    const SoundId once = output->playEffect(click, false);
    const SoundId looping = output->playEffect(click, true);
    // Waits ten seconds at most, so a sound that never ends fails the test instead of hanging it.
    for (int waits = 0; waits < 1000 && output->isEffectPlaying(once); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(output->isEffectPlaying(once));
    EXPECT_TRUE(output->isEffectPlaying(looping));
    EXPECT_TRUE(output->isMusicPlaying());

    // The new effect may get the channel of the finished one, whose old id must then stop nothing.
    const SoundId onTheSameChannel = output->playEffect(click, true);
    output->stopEffect(once);
    EXPECT_TRUE(output->isEffectPlaying(onTheSameChannel));
    // None of these loops ends by itself, so room must be found for each newcomer.
    for (int crowd = 0; crowd < 100; ++crowd)
        EXPECT_TRUE(output->isEffectPlaying(output->playEffect(click, true)));
    output->unloadMusic();
    EXPECT_FALSE(output->isMusicPlaying());
}

TEST_F(MixerOutputTest, AMissingFileIsLoggedOnceAndABadUpdateFallsBack) {
    const auto output = openWithDriver("dummy");
    output->playEffect("audio/none.mp3", false);
    output->playEffect("audio/none.mp3", false);
    EXPECT_EQ(takeErrors().size(), 1U);

    writeFile(writablePath() + click, "not a sound");
    // The broken update is found first, and the package's file has to stand in for it at the cost
    // of one error.
    files().setSearchPaths({writablePath(), environment().packagePath + "res/"});
    output->preloadEffect(click);
    EXPECT_TRUE(output->isEffectPlaying(output->playEffect(click, true)));
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(MixerOutputTest, WithoutADeviceTheGameIsSilent) {
    const auto output = openWithDriver("none such");
    output->playMusic(music, true);
    output->setMusicPaused(true);
    output->rewindMusic();
    output->setMusicVolume(0.5);
    EXPECT_FALSE(output->isAudible() || output->isMusicPlaying());
    EXPECT_FALSE(output->isEffectPlaying(output->playEffect(click, true)));
}

} // namespace
} // namespace quillmora
