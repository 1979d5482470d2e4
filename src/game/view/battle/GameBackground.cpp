#include "game/view/battle/GameBackground.h"

#include "game/view/battle/algorithm/Grid.h"
#include "game/view/battle/element/Goods.h"
#include "platform/render/ColorLayer.h"
#include "platform/render/Sprite.h"

namespace quillmora {
namespace {

/// What shows where a map leaves out a floor tile: a shade darker than the tiles.
constexpr Rgba ground{58, 46, 68};
constexpr int longestMapRows = 10;

} // namespace

GameBackground::GameBackground(const LevelMap& map) {
    setPosition(Grid::origin());
    const Size cellSize{Config::Grid_MAX_Pix_Width, Config::Grid_MAX_Pix_Height};
    add<ColorLayer>(ground,
                    Size{cellSize.width * Config::Element_Grid_Width, cellSize.height * longestMapRows})
        .setPosition(Grid::centerOf({0, -1}) - cellSize.center());
    for (int index = 0; index < std::ssize(map.floor); ++index)
        if (map.floor[index] > 0)
            add<Sprite>(goodsData().at(map.floor[index]).frame())
                .setPosition(Grid::centerOf(MapCell::at(index)));
    // After the whole floor, which would cut off whatever overhangs its cell.
    for (int index = 0; index < std::ssize(map.pieces); ++index) {
        if (const MapCell cell = MapCell::at(index); !cell.isOnBoard() && map.pieces[index] > 0) {
            list.push_back(&add<Goods>(goodsData().at(map.pieces[index])));
            list.back()->setPosition(Grid::centerOf(cell));
        }
    }
    setTouchListener({.began =
                          [this](const Touch& touch) {
                              tap(touch.location);
                              return true;
                          },
                      .swallows = false});
}

void GameBackground::tap(Vector2D worldPoint) {
    const Vector2D center = Grid::centerOf(Grid::pointAt(convertToNodeSpace(worldPoint)));
    if (const auto found = std::ranges::find(list, center, &Node::getPosition); found != list.end())
        (*found)->click();
}

} // namespace quillmora
