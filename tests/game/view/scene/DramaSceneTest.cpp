/*
 * Runs the drama scene through the game harness to its hand-over to the city scene, once untouched
 * and once hurried by taps, and checks that a moved-on tutorial skips it. Sounds heard by the
 * speaker serve as evidence of which panels were told.
 */
#include "game/const/Sound.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

struct DramaSceneTest : Fixture<GameHarness> {
    int timesHeard(int panel) {
        return speaker().timesPlayed(fmt::format("audio/sound_manhua{}.mp3", panel));
    }
};

TEST_F(DramaSceneTest, LeftAloneItTellsEveryPanelOnceAndEndsOnTheMap) {
    ASSERT_TRUE(isOn(Scene::Drama));
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }, 120));
    for (int panel = 1; panel <= 9; ++panel)
        EXPECT_EQ(timesHeard(panel), 1) << panel;
}

TEST_F(DramaSceneTest, TapsHurryItOnButDoNotSkipItsEnd) {
    const Vector2D anywhere{300, 500};
    tap(anywhere);
    EXPECT_EQ(speaker().music(), std::string(Sound::MUSIC_MANHUAS));
    // Sixteen taps in all reach the second music but must not leave the scene; that takes time.
    for (int i = 0; i < 15; ++i)
        tap(anywhere);
    EXPECT_EQ(speaker().music(), std::string(Sound::MUSIC_MANHUAT));
    EXPECT_TRUE(isOn(Scene::Drama));
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }));
    EXPECT_EQ(timesHeard(5), 0);
}

TEST_F(DramaSceneTest, IsNotShownOnceTheMapsTutorialHasMovedOn) {
    sharedManager().saveData(Config::Events, {{"city", 1}});
    restart();
    EXPECT_TRUE(isOn(Scene::City));
}

} // namespace
} // namespace quillmora
