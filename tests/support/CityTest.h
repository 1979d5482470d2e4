#pragma once

#include "game/manager/Global.h"
#include "game/view/city/MapScroller.h"
#include "support/GameTest.h"

namespace quillmora {

/// A test on the world map of a player who has finished the tutorial.
class CityTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Enters the map with `point` as the current level, and `lastPoint` as the one that it last showed.
    void enterCity(int point, std::optional<int> lastPoint = {}) {
        constexpr int tutorialsEnd = 7;
        save(Config::Events, {{"city", tutorialsEnd}});
        save(Config::POINT, point);
        global().lastPoint = lastPoint.value_or(point);
        enter(Scene::City);
    }

    static MapScroller& map() { return scene().uiLayer.child<MapScroller>("DiyScroll"); }
    /// The group of a level's button, number, stars and lock.
    static Node& level(int id) { return map().getAllButton().at(id - Config::FIRST_POINT).btn; }
    void tapLevel(int id) { tap(level(id).child("Button_1")); }
};

} // namespace quillmora
