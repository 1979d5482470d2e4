#pragma once

#include "game/view/battle/algorithm/ElementLayerData.h"
#include "game/view/battle/element/Widget.h"

#include <unordered_map>

namespace quillmora {

class BoardMask;
class Element;
class Line;

/// The board's layers, and the view of each of its cells and pieces.
class BoardViews final : public Node {
public:
    static constexpr int fullOpacity = 255;
    static constexpr int dimmedOpacity = 128;

    explicit BoardViews(const ElementLayerData& board);

    Element& element(const ElementData& cell) const { return *elements.at(cell.id); }
    /// Of a cell that holds a piece.
    Widget& widget(const ElementData& cell) const { return *widgets.at(cell.widget.get()); }

    /// Makes the view, of the class that its kind needs, for the piece that has come into the cell.
    Widget& addWidget(const ElementData& cell);
    /// Empties the cell, and gives the piece's view, if there was one, to be removed by the caller.
    Widget* takeOut(ElementData& cell);
    void removeWidget(ElementData& cell);

    /// Shows every piece's goods afresh; lit pieces stay lit.
    void refresh() const;
    /// Dims the pieces that pass the test, and gives the others their full opacity.
    void dim(const std::function<bool(const WidgetData&)>& isDimmed) const;
    void undim() const;
    void addEffect(const ElementData& cell, std::string_view effectName) const;

    bool isAnyMoving() const;
    /// See `ElementLayer::findFault`.
    std::string findFault() const;

    // In drawing order.
    Node& elementLayer;
    Line& lineLayer;
    Node& widgetLayer;
    BoardMask& maskLayer;
    Node& effectLayer;

private:
    std::string_view faultOf(const ElementData& cell) const;

    const ElementLayerData& board;
    std::unordered_map<int, Element*> elements;
    std::unordered_map<const WidgetData*, Widget*> widgets;
};

} // namespace quillmora
