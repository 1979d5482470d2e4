/*
 * Translates between pictures made of signs and the board's data. mapOf() turns rows of text into
 * the layers of a level map, boardOf() builds board data from it, and pictureOf() reads the pieces
 * back as text for comparison.
 */
#include "support/Boards.h"

namespace quillmora {
namespace {

using Signs = std::map<char, int>;

constexpr int block = 30;
constexpr int fiveColours = 10006;
constexpr int firstRewardGroup = 100001;

const Signs pieceSigns{{'.', 0},  {'P', 1},  {'R', 2},  {'G', 3},  {'B', 4},  {'Y', 5},    {'D', 6},
                       {'c', 12}, {'u', 13}, {'m', 18}, {'C', 28}, {'K', 29}, {'S', 35},   {'M', 36},
                       {'?', 37}, {'x', 45}, {'v', 46}, {'h', 47}, {'a', 48}, {'#', block}};
const Signs rightFenceSigns{{'|', 10}, {':', 16}, {'!', 8}};
const Signs bottomFenceSigns{{'-', 11}, {'+', 17}, {'=', 9}};
const Signs coverSigns{{'*', 24}, {'&', 25}};

/// The row -1 is the generation row.
int indexOf(int column, int row) {
    // Row -1 lands in the first grid line, and row 0 one grid width after it.
    return (row + 1) * Config::Element_Grid_Width + Grid::firstColumn + column;
}

void readSigns(const std::string& text, int row, const Signs& signs, std::vector<int>& layer) {
    // Pieces stand at even places and fences at odd ones, so halving gives the column. In "P|R"
    // the fence at 1 belongs to column 0, like P, and R at 2 is column 1. Signs not in the given
    // table are passed over.
    for (int at = 0; at < std::ssize(text); ++at)
        if (const auto sign = signs.find(text[at]); sign != signs.end())
            layer.at(indexOf(at / 2, row)) = sign->second;
}

char signOf(const ElementData& cell) {
    if (!cell.widget)
        return cell.block ? '#' : '.';
    for (const auto& [sign, id] : pieceSigns)
        if (cell.holds(id))
            return sign;
    return '%';
}

} // namespace

LevelMap mapOf(const BoardRows& rows) {
    const std::vector<int> nothing(Config::Element_Grid_Width * Config::Element_Grid_Height);
    LevelMap map{nothing, std::vector(nothing.size(), block), nothing, nothing, nothing};
    // The rest of the map starts as blocks; without this opening, the generation row would be
    // blocked too.
    std::fill_n(map.pieces.begin() + indexOf(0, -1), Grid::columns, 0);
    int row = -1;
    for (const std::string& text : rows) {
        // A row of edge or cover signs does not advance the count. After "P R", the row "-" still
        // means row 0 and puts a twig below P.
        if (text.find_first_not_of(" -+=*&") != std::string::npos)
            ++row;
        readSigns(text, row, pieceSigns, map.pieces);
        readSigns(text, row, rightFenceSigns, map.rightFences);
        readSigns(text, row, bottomFenceSigns, map.bottomFences);
        readSigns(text, row, coverSigns, map.covers);
    }
    return map;
}

ElementLayerData boardOfMap(const LevelMap& map) {
    return {map, fiveColours, firstRewardGroup};
}

ElementLayerData boardOf(const BoardRows& rows) {
    return boardOfMap(mapOf(rows));
}

ElementData& cellOf(const ElementLayerData& board, int column, int row) {
    // Grid rows count upwards while picture rows count downwards, so row 0 lies just under the
    // generation row.
    return *board.getDataByGridXY(Grid::firstColumn + column, Grid::generationRow - 1 - row);
}

Cells cellsOf(const ElementLayerData& board, const std::vector<MapCell>& columnsAndRows) {
    Cells cells;
    for (const auto [column, row] : columnsAndRows)
        cells.push_back(&cellOf(board, column, row));
    return cells;
}

BoardRows pictureOf(const ElementLayerData& board, int columns, int rows) {
    BoardRows picture(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            picture[row] += std::string(column > 0 ? " " : "") + signOf(cellOf(board, column, row));
    return picture;
}

} // namespace quillmora
