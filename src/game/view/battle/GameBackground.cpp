/*
 * Lays the floor sprites of a level map and places the pieces outside the board as decorations,
 * which a tap finds by their cell.
 */
#include "game/view/battle/GameBackground.h"

#include "game/view/battle/algorithm/Grid.h"
#include "game/view/battle/element/Goods.h"
#include "platform/render/Sprite.h"

namespace quillmora {

GameBackground::GameBackground(const LevelMap& map) {
    setPosition(Grid::origin());
    // One index serves both lists, so pieces must reach as far as floor does.
    for (int index = 0; index < std::ssize(map.floor); ++index) {
        const MapCell cell = MapCell::at(index);
        if (map.floor[index] > 0)
            add<Sprite>(goodsData().at(map.floor[index]).frame()).setPosition(Grid::centerOf(cell));
        if (!cell.isOnBoard() && map.pieces[index] > 0) {
            list.push_back(&add<Goods>(goodsData().at(map.pieces[index])));
            list.back()->setPosition(Grid::centerOf(cell));
        }
    }
    // Touches are watched but not swallowed, so other nodes can still receive them.
    setTouchListener({.began =
                          [this](const Touch& touch) {
                              tap(touch.location);
                              return true;
                          },
                      .swallows = false});
}

// The point is snapped to its cell's centre. Exact comparison works because the decorations were
// placed with the same centerOf.
void GameBackground::tap(Vector2D worldPoint) {
    const Vector2D center = Grid::centerOf(Grid::pointAt(convertToNodeSpace(worldPoint)));
    if (const auto found = std::ranges::find(list, center, &Node::getPosition); found != list.end())
        (*found)->click();
}

} // namespace quillmora
