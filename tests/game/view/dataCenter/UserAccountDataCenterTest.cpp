/*
 * Covers the adding of goods to the saved storage and the cloud-covered passage to the world map.
 * The passage takes time, so the tests wait with runUntil() for the city scene.
 */
#include "game/view/dataCenter/UserAccountDataCenter.h"

#include "support/GameTest.h"

namespace quillmora {
namespace {

using UserAccountDataCenterTest = GameTest;

TEST_F(UserAccountDataCenterTest, OnlyTheShopsToolsAndPotionsAreAdded) {
    save(Config::Storage, {{64, 1}});
    // 63 and 70 lie just outside the accepted ids and leave no entry, while 64 grows from 1 to 3
    // and 69 is created with 2.
    for (const int goods : {63, 64, 69, 70})
        UserAccountDataCenter::saveData(goods, 2);
    EXPECT_EQ(saved(Config::Storage), (ItemCounts{{64, 3}, {69, 2}}));
}

TEST_F(UserAccountDataCenterTest, TheCloudsKeepTouchesAwayAndLeadToTheWorldMap) {
    open(Dialog::alert);
    int coverings = 0;
    userAccountDataCenter().openCityScene(scene(), [&] { ++coverings; });
    // The alert lies under the clouds, so this press must not reach its button.
    press("Button_1");
    EXPECT_TRUE(isOpen(Dialog::alert));
    ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }, 3));
    EXPECT_EQ(coverings, 1);
}

TEST_F(UserAccountDataCenterTest, OnlyTheFadeToTheWorldMapLetsItOpenTheClouds) {
    using enum UserAccountDataCenter::CityTransition;
    for (const auto transition : {cut, fade}) {
        enter(Scene::Key);
        // Set anew in each round, so that both transitions start from the same state.
        userAccountDataCenter().isNotFirstChangeScene = false;
        userAccountDataCenter().openCityScene(scene(), {}, transition);
        ASSERT_TRUE(runUntil([] { return isOn(Scene::City); }, 5));
        EXPECT_EQ(scene().getChildByName("clouds") != nullptr, transition == fade);
    }
}

} // namespace
} // namespace quillmora
