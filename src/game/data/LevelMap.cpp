/*
 * Reads the board of a level, five layers of goods ids and an optional tutorial, and keeps each
 * map under its `mapID`. `levelMap` reads a module only at the first request; `readLevelMap`
 * checks its shape and then hands the layers and guide paths to the helpers above it.
 */
#include "game/data/LevelMap.h"

#include "game/data/TableReading.h"

#include <charconv>

namespace quillmora {

namespace {

constexpr std::size_t layerCount = 5;
constexpr std::size_t rowLength = Config::Element_Grid_Width;
constexpr std::size_t gridSize = rowLength * Config::Element_Grid_Height;

struct LoadedMaps {
    std::map<std::string, LevelMap> byName;
};

std::vector<int> readLayer(const DataValue& layer, std::size_t size) {
    std::vector<int> cells;
    // 0 marks an empty cell and is not a goods id, so it skips the lookup.
    for (const DataValue& cell : layer["data"].items(size))
        cells.push_back(cell.integer() == 0 ? 0 : readId(cell, goodsData()));
    return cells;
}

/// Each run of digits in the text; 0 for one too long to be a number.
std::vector<int> numbersIn(std::string_view text) {
    constexpr std::string_view digits = "0123456789";
    std::vector<int> numbers;
    // The inner search finds the end of the current run of digits. When the run reaches the end of
    // the text it gives `npos`, from which the outer search also gives `npos`, and the loop ends.
    // "12,13" yields 12 and 13.
    for (auto start = text.find_first_of(digits); start != std::string_view::npos;
         start = text.find_first_of(digits, text.find_first_not_of(digits, start)))
        std::from_chars(text.data() + start, text.data() + text.size(), numbers.emplace_back());
    return numbers;
}

/// A path counts the grid's cells from 1.
std::vector<MapCell> readGuidePath(const DataValue& path) {
    std::vector<MapCell> cells;
    for (const int number : numbersIn(path.text()))
        cells.push_back(MapCell::at(number - 1));
    if (cells.empty() || !std::ranges::all_of(cells, &MapCell::isOnBoard))
        path.fail("must list cells of the board");
    return cells;
}

std::vector<std::vector<MapCell>> readGuide(const DataValue& properties) {
    std::vector<std::vector<MapCell>> steps(properties.entries().size());
    for (const DataValue& path : properties.entries()) {
        const std::vector<int> numbers = numbersIn(path.key());
        const auto step = static_cast<std::size_t>(numbers.empty() ? 0 : numbers.front());
        // With as many slots as paths, refusing numbers out of range and slots already filled
        // leaves no gap: three paths numbered 1, 2 and 4 fail because 4 exceeds 3. An empty slot
        // reliably means unused, since `readGuidePath` rejects empty paths.
        if (step == 0 || step > steps.size() || !steps[step - 1].empty())
            path.fail("must be numbered from 1, without gaps");
        steps[step - 1] = readGuidePath(path);
    }
    return steps;
}

} // namespace

LevelMap readLevelMap(const DataValue& module) {
    const auto layers = module["layers"].items(layerCount);
    const DataValue& pieces = layers[1];
    // The length of the piece layer sets the length that the other four are read with.
    const std::size_t size = pieces["data"].entries().size();
    if (size != gridSize && size != gridSize + rowLength)
        pieces["data"].fail("must hold nine or ten rows");

    LevelMap map{.floor = readLayer(layers[0], size),
                 .pieces = readLayer(pieces, size),
                 .bottomFences = readLayer(layers[2], size),
                 .rightFences = readLayer(layers[3], size),
                 .covers = readLayer(layers[4], size)};
    if (const DataValue* properties = pieces.find("properties"))
        map.guide = readGuide(*properties);
    return map;
}

const LevelMap& levelMap(const std::string& mapID) {
    auto& maps = service<LoadedMaps>().byName;
    if (!maps.contains(mapID))
        maps.emplace(mapID, readDataModule("game.map." + mapID, readLevelMap));
    // A `std::map` does not move its elements when others are added, so references handed out
    // earlier stay valid.
    return maps.at(mapID);
}

} // namespace quillmora
