#pragma once

#include "game/data/GoodsData.h"

namespace quillmora {

/// One kind of piece that enters the board in the levels of one generation set.
struct WidgetGenerateRow {
    int id = 0;
    /// The generation set.
    int type = 0;
    int widgetID = 0;
    /// Its weight in a draw.
    int probability = 0;
    /// While fewer are on the board, it comes without a draw.
    int minCondition = 0;
    /// It is drawn only while fewer are on the board; 0 for no limit.
    int maxCondition = 0;
};

/// What removing one kind of piece pays in the levels of one reward group.
struct WidgetDropRow {
    int id = 0;
    /// The reward group.
    int tollgate = 0;
    int widgetID = 0;
    std::vector<Reward> rewards;
};

const DataTable<WidgetGenerateRow>& widgetGenerate();
const DataTable<WidgetDropRow>& widgetDropData();

std::vector<WidgetGenerateRow> generationSet(int type);

} // namespace quillmora
