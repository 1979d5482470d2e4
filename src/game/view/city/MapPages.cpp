/*
 * Lays the map out as a table of square pages, one for each map row, with the level numbers filled
 * in as a page is made. To centre a level, its height from the bottom of the map is turned into an
 * offset counted from the other end.
 */
#include "game/view/city/MapPages.h"

#include "game/const/Config.h"
#include "game/const/ResPath.h"
#include "game/data/TollgateData.h"
#include "game/data/WorldMapTables.h"
#include "game/manager/Global.h"
#include "game/util/Display.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

constexpr double pageHeight = Config::DATA_MAP_LAYER_HEIGHT;

Node& nodeOfLevel(const Node& page, int levelId) {
    return page.child(fmt::format("chapter_{}", levelId));
}

std::unique_ptr<Node> createPage(const MapRow& row) {
    auto page = display::createUI(fmt::format("{}10{:02}.csb", Prefix::PREMAP_CSB, row.id));
    for (int id = row.scope.a; id <= row.scope.b; ++id)
        nodeOfLevel(*page, id).child<Text>("Text_1").setString(tollgateData().at(id).pointNum);
    return page;
}

/// From the bottom of the first page; the top of the last for a level beyond them.
double heightOf(int levelId) {
    // A page is built just to read the button's position, then dropped. A button at 300 on page 2
    // lies at pageHeight + 300.
    for (const MapRow& row : mapData())
        if (levelId >= row.scope.a && levelId <= row.scope.b)
            return (row.id - 1) * pageHeight + nodeOfLevel(*createPage(row), levelId).getPosition().y;
    return mapData().size() * pageHeight;
}

} // namespace

std::unique_ptr<Node> createMapPages(int centredLevel) {
    auto pages = std::make_unique<TableView>(stageSize());
    pages->setFilledFromEnd(true).setCells(
        mapData().size(), {pageHeight, pageHeight}, [](Node& cell, int index) {
            cell.addChild(createPage(mapData().at(index + 1))).setPosition({pageHeight / 2, 0});
        });
    // With a largest offset of 5000, a level at 1000 and a stage 800 high, this gives 4400.
    pages->jumpTo(pages->getMaxOffset() - heightOf(centredLevel) + stageHeight() / 2);
    return pages;
}

} // namespace quillmora
