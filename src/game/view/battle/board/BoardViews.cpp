/*
 * Keeps a view for each cell and each piece, and the lookups that lead from the data to them.
 * Pieces are keyed by their address, so a view can be found only through a cell that still holds
 * its piece: addWidget comes after the piece is placed, and takeOut empties the cell itself.
 * findFault checks that board, lookup and layer still agree.
 */
#include "game/view/battle/board/BoardViews.h"

#include "game/view/battle/board/BoardMask.h"
#include "game/view/battle/element/Chimney.h"
#include "game/view/battle/element/EffectCreator.h"
#include "game/view/battle/element/Element.h"
#include "game/view/battle/element/Line.h"
#include "game/view/battle/element/PacMan.h"
#include "game/view/battle/element/Sludge.h"

namespace quillmora {
namespace {

std::unique_ptr<Widget> makeWidget(const std::shared_ptr<WidgetData>& piece) {
    switch (piece->eliminate.widgetID) {
    case WidgetKind::chimney:
        return std::make_unique<Chimney>(piece);
    case WidgetKind::pacMan:
        return std::make_unique<PacMan>(piece);
    case WidgetKind::sludge:
        return std::make_unique<Sludge>(piece);
    default:
        return std::make_unique<Widget>(piece);
    }
}

} // namespace

// The layers are added in the order in which the header declares them, whatever the order written
// here, and that is the drawing order.
BoardViews::BoardViews(const ElementLayerData& board)
    : elementLayer(add<Node>()), lineLayer(add<Line>()), widgetLayer(add<Node>()),
      maskLayer(add<BoardMask>()), effectLayer(add<Node>()), board(board) {
    for (const ElementData* cell : board.data) {
        elements[cell->id] = &elementLayer.add<Element>(*cell);
        if (cell->widget)
            addWidget(*cell);
    }
}

Widget& BoardViews::addWidget(const ElementData& cell) {
    return *(widgets[cell.widget.get()] = &widgetLayer.addChild(makeWidget(cell.widget)));
}

Widget* BoardViews::takeOut(ElementData& cell) {
    if (!cell.widget)
        return nullptr;
    Widget& view = widget(cell);
    // The key is the piece's address, so the entry goes before the cell lets go of the piece. The
    // view stays on its layer until the caller removes it.
    widgets.erase(cell.widget.get());
    cell.widget.reset();
    return &view;
}

void BoardViews::removeWidget(ElementData& cell) {
    if (Widget* view = takeOut(cell))
        view->removeFromParent();
}

void BoardViews::refresh() const {
    for (const ElementData* cell : board.data)
        if (cell->widget)
            widget(*cell).updateEliminate(true);
}

void BoardViews::dim(const std::function<bool(const WidgetData&)>& isDimmed) const {
    // Views that takeOut has given away are no longer in the map and keep their opacity.
    for (const auto& [piece, view] : widgets)
        view->setOpacity(isDimmed(*piece) ? dimmedOpacity : fullOpacity);
}

void BoardViews::undim() const {
    dim([](const WidgetData&) { return false; });
}

void BoardViews::addEffect(const ElementData& cell, std::string_view effectName) const {
    EffectCreator::createEffect(effectLayer, effectName, cell.center());
}

bool BoardViews::isAnyMoving() const {
    // A view that was taken out does not count, even if it still moves.
    return std::ranges::any_of(widgets, [](const auto& entry) { return entry.second->isMoving(); });
}

std::string BoardViews::findFault() const {
    std::size_t pieces = 0;
    for (const ElementData* cell : board.data) {
        if (!cell->widget)
            continue;
        ++pieces;
        if (const std::string_view fault = faultOf(*cell); !fault.empty())
            return fmt::format("the piece at ({}, {}) {}", cell->x, cell->y, fault);
    }
    const std::size_t shown = widgetLayer.getChildren().size();
    // A view that was taken out but is still on the layer shows up here, as one child more than
    // there are pieces.
    return shown == pieces && widgets.size() == pieces
               ? ""
               : fmt::format("{} pieces have {} views", pieces, shown);
}

std::string_view BoardViews::faultOf(const ElementData& cell) const {
    const WidgetData& piece = *cell.widget;
    if (cell.block)
        return "is inside a block";
    if (piece.element != &cell || piece.x != cell.x || piece.y != cell.y)
        return "believes that it is elsewhere";
    // Has to precede the call of widget, which would throw for a piece without an entry.
    if (!widgets.contains(&piece))
        return "has no view";
    const Widget& view = widget(cell);
    // A squared distance of 0.01 lets the view be 0.1 off the centre.
    if (view.isMoving() || view.getPosition().distSQ(cell.center()) > 0.01)
        return "has a view that does not stand on its cell";
    if (view.eliminate.getData().picture != piece.eliminate.picture)
        return "has a view that shows other goods";
    return {};
}

} // namespace quillmora
