/*
 * Follows pieces and rewards as they fly across the scene, and counts landings, attacks and plays
 * of the collect sound. Pieces sent with send() gather until the expected number is there and then
 * leave as a volley, whose handlers write to attacks and landings. The tests move time on with
 * run() and step(), and several depend on what falls within a few hundredths of a second.
 */
#include "game/view/comm/FlyToModel.h"

#include "game/const/Sound.h"
#include "platform/core/Scheduler.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

class FlyToModelTest : public GameTest {
protected:
    // Sends one piece of a gathering that expects the given number of pieces. The first handler
    // counts attacks, the second notes the scheduler's time at each landing, so the gaps between
    // landings can be measured.
    void send(int expected) {
        flights.flyPetMonsterModel({goodsData().at(2), {100, 100}},
                                   {.toPoint = {200, 700},
                                    .endPoint = {320, 900},
                                    .allLen = expected,
                                    .powerCompleteHandler = [this] { ++attacks; },
                                    .flyMonstModel = [this] { landings.push_back(scheduler().now()); }});
    }

    // Bound to the scene that is current when the fixture is built. The test that moves through
    // several screens makes a model of its own for each.
    FlyToModel flights{scene()};
    int attacks = 0;
    std::vector<double> landings;
};

TEST_F(FlyToModelTest, AColourWaitsForItsLastPieceAndLeavesAsOneVolley) {
    send(3);
    send(3);
    run(2);
    // Two of the three pieces have had 2 s, yet no attack may come before the third. Sent at the
    // same moment, the two are heard as one sound.
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_BATTLE_COLLECT), 1);

    send(3);
    run(2);
    EXPECT_EQ(attacks, 1);
    ASSERT_EQ(landings.size(), 3);
    // Three landings have two gaps between them, 0.16 s in all, or 0.08 s each when evenly spaced.
    EXPECT_NEAR(landings.back() - landings.front(), 0.16, stepSeconds);
    EXPECT_TRUE(scene().roleLayer.getChildren().empty());
}

TEST_F(FlyToModelTest, FewerOrMorePiecesThanExpectedAllLand) {
    // Two pieces are sent in each round, which is more than 0 or 1 and fewer than 5. In the last
    // case finishGathering() has to release what still waits for more.
    for (const int expected : {0, 1, 5}) {
        landings.clear();
        send(expected);
        run(2);
        send(expected);
        flights.finishGathering();
        run(2);
        EXPECT_EQ(landings.size(), 2) << expected;
        // The same model serves the next round, which must not inherit this round's gathering.
        flights.resetGathering();
    }
}

TEST_F(FlyToModelTest, ANewModelHushesOnlyTheSoundsThatAnOlderOneHasNotPlayedYet) {
    // The returned count runs on over the calls. The first piece is hushed (0), the second is
    // heard (1), and the third is heard as well (2), although a new model is made 0.08 s after it
    // too.
    const auto sendAndRestart = [this](bool restarts) {
        send(1);
        run(0.08);
        // The temporary is gone by the end of the statement, so merely having made it must be
        // enough to hush a pending sound.
        if (restarts)
            FlyToModel{scene()};
        run(2);
        flights.resetGathering();
        return speaker().timesPlayed(Sound::SOUND_BATTLE_COLLECT);
    };
    EXPECT_EQ(sendAndRestart(true), 0);
    EXPECT_EQ(sendAndRestart(false), 1);
    EXPECT_EQ(sendAndRestart(true), 2);
}

TEST_F(FlyToModelTest, AScreenFliesWithTheOneModelThatItMadeAsItOpened) {
    const struct {
        const char* screen;
        std::function<void()> open;
        const char* target;
        /// Between the touch and the flight.
        double reaction;
    } screens[] = {
        {"chest room",
         [this] {
             save(Config::POINT, 1007);
             save(Config::KEY, 1);
             enter(Scene::Key);
         },
         "layer1/chest_5/Button_1", 0},
        {"team dialog", [this] { GameHarness::open(Dialog::Embattle, {1003}); }, "Node_btn/Button_1", 0.05}};
    for (const auto& [screen, open, target, reaction] : screens) {
        SCOPED_TRACE(screen);
        open();
        const Node& tapped =
            dialogManager().topDialog() ? dialog().child(target) : scene().gLayer.child(target);
        // Made before the screen's flight, this model plays its first sound 0.1 s after its piece sets off,
        // unless a newer model has been made in the 0.05 s before.
        FlyToModel older(scene());
        run(1);
        const int heard = speaker().timesPlayed(Sound::SOUND_BATTLE_COLLECT);
        older.flyPetModel({goodsData().at(2), {100, 100}}, {200, 700}, [] {});
        // Times the screen's flight for about 0.07 s after the older piece set off; the dialog's
        // 0.05 s reaction is taken off here, which leaves 0.02 s before the touch. A model made
        // for that flight would fall within the 0.05 s before the sound is due at 0.1 s, and would
        // hush it.
        run(0.07 - reaction);
        const std::size_t icons = scene().eLayer.getChildren().size();
        touch(TouchPhase::began, tapped.worldBounds().center());
        touch(TouchPhase::ended, tapped.worldBounds().center());
        // A flight is recognised by the layer gaining a child. The limit of 60 steps ends the wait
        // if none starts.
        for (int frame = 0; frame < 60 && scene().eLayer.getChildren().size() == icons; ++frame)
            step();
        EXPECT_GT(scene().eLayer.getChildren().size(), icons) << "nothing flew";
        run(0.5);
        EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_BATTLE_COLLECT), heard + 1);
        enterBlankScene();
    }
}

TEST_F(FlyToModelTest, ADropRewardRisesGrowsAndFadesEvenly) {
    flights.battleDropGoods({300, 400}, goodsData().at(Config::KEY_ID), 2);
    run(0.75);
    const Node& icon = *scene().eLayer.getChildren().back();
    // After 0.75 s the icon is 75 above its start at 400, a rise of 100 a second.
    EXPECT_NEAR(icon.getPosition().y, 475, 1);
    EXPECT_NEAR(icon.getScale(), 0.6, 0.01);
    EXPECT_NEAR(icon.getOpacity(), 178, 2);
    EXPECT_EQ(speaker().timesPlayed(Sound::SOUND_KEY), 1);
}

TEST_F(FlyToModelTest, AFlightEndsWithItsScene) {
    bool hasLanded = false;
    const BaseScene& old = scene();
    sceneManager().changeScene(Scene::Drama, {}, SceneManager::fade);
    // The fade keeps the old scene running for a while, so the flight below sets off in a live
    // scene and has to be dropped with it.
    ASSERT_TRUE(old.isRunning());
    flights.flyDropModel(goodsData().at(2).frame(), {}, [&] { hasLanded = true; });
    run(3);
    EXPECT_FALSE(hasLanded);
}

} // namespace
} // namespace quillmora
