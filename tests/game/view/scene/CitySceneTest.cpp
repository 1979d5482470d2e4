/*
 * Enters the city map in various saved states and checks its levels, clouds, warnings and tutorial
 * targets. The saved level decides which levels are passed, current or still to come, and a second
 * argument to enterCity names the level just won, which starts the celebration. Some tests read
 * pixels of the rendered picture, because a node's properties do not tell what covers or colours
 * it.
 */
#include "game/view/scene/CityScene.h"

#include "game/event/EventHandle.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "support/CityTest.h"

namespace quillmora {
namespace {

class CitySceneTest : public CityTest {
protected:
    // The stars are three separate images, so the count is the number of visible ones, from 0 to
    // 3.
    static int starsOn(int id) {
        return static_cast<int>(std::ranges::count_if(std::array{1, 2, 3}, [id](int number) {
            return level(id).child(fmt::format("Image_star{}", number)).isVisible();
        }));
    }
    static Node* find(const std::vector<std::string>& names) { return scene().GetChildByScene(names); }
};

TEST_F(CitySceneTest, OnlyReachedLevelsOpenAndOnlyTheCurrentOneIsANewBattle) {
    sharedManager().saveData(1001, {.star = 2});
    enterCity(1002);
    EXPECT_EQ(starsOn(1001), 2);
    EXPECT_FALSE(level(1003).child("Text_1").isVisible());
    tapLevel(1003);
    EXPECT_FALSE(isOpen(Dialog::Embattle));

    // A passed level and the current one both open the line-up, but only the current one is marked
    // as a new battle. The dialog is closed each time so that the next tap reaches the map.
    for (const int id : {1001, 1002}) {
        tapLevel(id);
        EXPECT_EQ(global().selChapterId, id);
        ASSERT_TRUE(isOpen(Dialog::Embattle));
        EXPECT_EQ(userAccountDataCenter().isNewBattle, id == 1002);
        dialog().close();
    }
}

TEST_F(CitySceneTest, ALevelToComeIsThePassedLevelsPictureGreyed) {
    enterCity(1002);
    const Bitmap picture = render();
    const auto pixel = [&picture](int id, Vector2D offset) {
        const Vector2D point = level(id).child("Button_1").worldBounds().center() + offset;
        // The stage counts y from the bottom and the picture from the top, hence the subtraction.
        return picture.at(static_cast<int>(point.x), static_cast<int>(stageHeight() - point.y));
    };
    // Around the number of a passed level, and on the same island.
    for (const Vector2D offset : {Vector2D{0, -20}, Vector2D{0, -10}, Vector2D{-25, 5}, Vector2D{25, 5}}) {
        const Rgba passed = pixel(1001, offset);
        const Rgba future = pixel(1003, offset);
        // A point that is grey by itself would match its greyed copy anyway and prove nothing, so
        // each sample must have colour.
        EXPECT_NE(passed, greyed(passed));
        for (const auto channel : {&Rgba::r, &Rgba::g, &Rgba::b})
            EXPECT_NEAR(future.*channel, greyed(passed).*channel, 2) << offset.x << "," << offset.y;
    }
}

TEST_F(CitySceneTest, AFirstWinIsCelebratedOnce) {
    sharedManager().saveData(1001, {.star = 3});
    enterCity(1002, 1001);
    const Node& finger = level(1002).child("finger");
    EXPECT_EQ(finger.getScale(), 0);
    // The save already holds three stars, yet the map has to start with none and pass through 1
    // and 2. Each count gets up to three seconds to appear.
    for (int stars = 0; stars <= 3; ++stars)
        EXPECT_TRUE(runUntil([stars] { return starsOn(1001) == stars; }, 3)) << stars;
    run(2);
    EXPECT_EQ(finger.getScale(), 1);
    for (const char* gone : {"finger", "Button_1/cover"})
        EXPECT_EQ(level(1001).findChild(gone), nullptr);
    EXPECT_EQ(level(1002).findChild("Button_1/cover"), nullptr);

    // Entered again without a win to celebrate, the map shows the stars and the finger in their
    // final state at once.
    enter(Scene::City);
    EXPECT_EQ(starsOn(1001), 3);
    EXPECT_EQ(level(1002).child("finger").getScale(), 1);
}

TEST_F(CitySceneTest, CloudsOpenOverEveryEntryButTheFirst) {
    enterCity(1001);
    EXPECT_EQ(scene().findChild("clouds"), nullptr);
    // The same level once more: only the number of entries decides about the clouds, not progress.
    enterCity(1001);
    EXPECT_NE(scene().findChild("clouds"), nullptr);
    EXPECT_TRUE(runUntil([] { return !scene().findChild("clouds"); }, 3));
}

TEST_F(CitySceneTest, LowStaminaLeadsToTheStoreUnlessItHasGrownBackMeanwhile) {
    struct Case {
        int power;
        Timestamp waited;
        bool warns;
    };
    // Power of 3 warns and 4 does not. In the last case ten minutes have passed since POWERTIME,
    // so 3 has grown past the limit for the warning before the map looks at it.
    for (const auto& [power, waited, warns] : {Case{3, 0, true}, Case{4, 0, false}, Case{3, 600, false}}) {
        save(Config::POWER, power);
        save(Config::POWERTIME, wallClock() - waited);
        enterCity(1001);
        EXPECT_EQ(tips().size(), warns ? 1U : 0U);
        // The tip is there right after entering, but the dialog takes a moment to follow.
        run(1.3);
        EXPECT_EQ(isOpen(Dialog::power), warns);
    }
}

TEST_F(CitySceneTest, TheLowStaminaTipStandsAboveTheTutorialsMask) {
    showTutorials(true);
    // With no finished events in the save, the tutorial starts as for a new player.
    save(Config::Events, {});
    save(Config::POINT, 1001);
    save(Config::POWER, 3);
    save(Config::POWERTIME, wallClock());
    enter(Scene::City);
    // Long enough for the tutorial's mask to be up, which the check for its hole confirms.
    run(0.9);
    ASSERT_TRUE(EventHandle::of(scene())->hole());
    const Node* tip = scene().eLayer.findChild("tip");
    ASSERT_NE(tip, nullptr);

    const Bitmap picture = render();
    const Rect bounds = tip->worldBounds();
    int white = 0;
    for (int x = static_cast<int>(bounds.origin.x); x < bounds.origin.x + bounds.size.width; ++x)
        for (int y = static_cast<int>(bounds.origin.y); y < bounds.origin.y + bounds.size.height; ++y) {
            const Rgba pixel = picture.at(x, static_cast<int>(stageHeight()) - 1 - y);
            // Counts nearly white pixels: the darkest channel decides, so 255, 255, 200 does not
            // count. Under the mask the tip's white letters would be darker than that.
            white += std::min({pixel.r, pixel.g, pixel.b}) > 220;
        }
    EXPECT_GT(white, 50) << "the tip is dimmed";
}

TEST_F(CitySceneTest, TheTutorialFindsWhatItPointsAt) {
    enterCity(1001);
    // The node found by name is checked by place: it has to be hit where the first level stands.
    EXPECT_TRUE(find({"newMapBtn1"})->hitTest(level(1001).worldPosition()));
    EXPECT_EQ(dynamic_cast<Button&>(*find({"node_rigth_base", "Button_1"})).getTitleText(), "Heroes");
    // A name without a node gives null instead of an error.
    EXPECT_EQ(find({"node_menu1_base", "Button_9"}), nullptr);

    dynamic_cast<CityScene&>(scene()).showFinger(false);
    EXPECT_FALSE(level(1001).child("finger").isVisible());
    enterCity(1101);
    // Nothing is compared after this call; it only has to return on a map other than the first.
    dynamic_cast<CityScene&>(scene()).showFinger(true);
}

} // namespace
} // namespace quillmora
