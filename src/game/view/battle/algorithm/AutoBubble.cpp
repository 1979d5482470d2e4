/*
 * Answers questions about the board by filtering its cells and following links between
 * neighbouring pieces. A link needs two pieces that can be taken and that pass the pair test;
 * groups, three-cell lines and the stop condition of the shuffle are built on it. The target
 * searches start from a filtered list and draw at random where one result is wanted. Though the
 * methods are const, the shuffle moves pieces and the pac-man search clears a flag, through the
 * pointers that the board holds.
 */
#include "game/view/battle/algorithm/AutoBubble.h"

#include "platform/core/Random.h"

#include <utility>

namespace quillmora {
namespace {

/// Enough to bring the last three pieces of a colour together on a full board, many times over.
constexpr int mostSwaps = 10'000;

// The list must not be empty, as the range would then run from 0 to -1.
template <class List>
int randomIndex(const List& list) {
    return randomGenerator().between(0, static_cast<int>(list.size()) - 1);
}

bool canStart(const ElementData& cell) {
    return !cell.widget->hasSkill(SkillType::conversion);
}

/// The three linked cells, from an end that can start a line; empty when neither can.
Cells drawable(ElementData* first, ElementData* middle, ElementData* last) {
    // Looks only at the ends, as the caller has already checked both links. With a conversion
    // piece first and another kind last, the order is reversed.
    if (canStart(*first))
        return {first, middle, last};
    return canStart(*last) ? Cells{last, middle, first} : Cells{};
}

bool canBeShuffled(const ElementData& cell) {
    return cell.widget && cell.widget->canFall() && !cell.holds(WidgetKind::keg) &&
           (cell.widget->isColour() || cell.widget->eliminate.origin == PieceGoods::Origin::generated);
}

bool yieldsToSludge(const ElementData& cell) {
    return cell.holdsUncovered() && (cell.widget->isColour() || cell.holds(WidgetKind::keg));
}

} // namespace

template <class Test>
Cells AutoBubble::cellsWhere(Test test) const {
    Cells found;
    for (ElementData* cell : board.data)
        if (!cell->isInGenerationRow() && test(*cell))
            found.push_back(cell);
    return found;
}

bool AutoBubble::isAlive(const ElementData* cell) {
    return cell && cell->widget && !cell->widget->isSealed() && cell->widget->eliminate.isEliminable();
}

bool AutoBubble::is9Scale(const ElementData& a, const ElementData& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

bool AutoBubble::connected(const ElementData& cell, const ElementPath& line) const {
    if (!isAlive(&cell))
        return false;
    if (line.enpty())
        return canStart(cell);
    const ElementData& last = *line.getLastOne();
    // `is9Scale` also accepts the cell itself, so `isExist` is what keeps the last cell from
    // joining twice.
    return !line.isExist(cell) && is9Scale(cell, last) && AlgorithmConneted(cell, last, board);
}

bool AutoBubble::connectedBetweenTwo(const ElementData& a, const ElementData& b, Match match) const {
    return isAlive(&a) && isAlive(&b) && AlgorithmConneted(b, a, board, match);
}

bool AutoBubble::isDeadGrid(const ElementData& cell, Match match) const {
    // Also shields the pair test below, which reads the cell's piece without a null test.
    if (!isAlive(&cell))
        return true;
    return std::ranges::none_of(Grid::Array9, [&](MapCell step) {
        const ElementData* other = board.neighbour(cell, step);
        return other && other->widget && AlgorithmConneted(*other, cell, board, match);
    });
}

Cells AutoBubble::linkedTo(const ElementData& cell, Match match) const {
    Cells linked;
    for (const MapCell step : Grid::Array9) {
        ElementData* other = board.neighbour(cell, step);
        if (other && connectedBetweenTwo(cell, *other, match))
            linked.push_back(other);
    }
    return linked;
}

Cells AutoBubble::search(ElementData& start, Match match) const {
    Cells group{&start};
    grow(group, match);
    return group;
}

// Goes depth first: the last cell of the group is the one just reached, and its links are
// collected before the group grows further. The membership test stops it from running in circles.
void AutoBubble::grow(Cells& group, Match match) const {
    for (ElementData* next : linkedTo(*group.back(), match)) {
        if (!contains(group, next)) {
            group.push_back(next);
            grow(group, match);
        }
    }
}

Cells AutoBubble::findPath(Match match) const {
    for (ElementData* start : board.data) {
        if (start->isInGenerationRow())
            continue;
        const Cells around = linkedTo(*start, match);
        for (ElementData* second : around) {
            // Two shapes are tried, with `start` as an end and then as the middle. A cell that
            // cannot be taken has no links, so `drawable` is not called on an empty one. `third !=
            // start` keeps the line from doubling back.
            for (ElementData* third : linkedTo(*second, match))
                if (Cells line = drawable(start, second, third); third != start && !line.empty())
                    return line;
            for (ElementData* third : around)
                if (Cells line = drawable(second, start, third); third != second && !line.empty())
                    return line;
        }
    }
    return {};
}

bool AutoBubble::isThreeWidgetInAll() const {
    std::array<std::size_t, GoodsType::lastColour + 1> counts{};
    const auto mayConnect = [](const ElementData& cell) {
        return cell.widget && cell.widget->isColour() && !cell.widget->isSealed();
    };
    // Stops at the first colour whose count reaches `shortest`. The filter lets only colour pieces
    // through because the array ends at `lastColour`, and `at` throws beyond it.
    for (const ElementData* cell : cellsWhere(mayConnect))
        if (++counts.at(cell->widget->eliminate.type) == ElementPath::shortest)
            return true;
    return false;
}

// A line is looked for only after a swap, so a board that already has one is still changed. The
// result lists the touched cells and does not tell whether a line was found; with fewer than two
// usable cells it is empty.
Cells AutoBubble::transposition() const {
    const Cells usable = cellsWhere(canBeShuffled);
    Cells changed;
    for (int swaps = 0; swaps < mostSwaps && usable.size() >= 2; ++swaps) {
        ElementData* const one = usable[randomIndex(usable)];
        ElementData* const other = usable[randomIndex(usable)];
        if (one == other)
            continue;
        for (ElementData* cell : {one, other})
            if (!contains(changed, cell))
                changed.push_back(cell);
        // Kept in a local, since the next line replaces the piece of `one`.
        const auto piece = one->widget;
        one->place(other->widget);
        other->place(piece);
        if (!findPath().empty())
            break;
    }
    return changed;
}

bool AutoBubble::isSkillElementSearch() const {
    const auto startsGroup = [this](ElementData& cell) {
        return cell.widget && cell.widget->skill && canStart(cell) &&
               search(cell, Match::anyColours).size() >= ElementPath::shortest;
    };
    return !cellsWhere(startsGroup).empty();
}

Cells AutoBubble::getWidgetInAllFor(int type) const {
    return cellsWhere([type](const ElementData& cell) {
        return isAlive(&cell) && cell.holdsUncovered() && cell.widget->eliminate.type == type;
    });
}

ElementData* AutoBubble::searchInfection() const {
    Cells targets;
    for (const ElementData* sludge : cellsWhere([](auto& cell) { return cell.holds(WidgetKind::sludge); })) {
        for (const MapCell step : Grid::Array4) {
            ElementData* cell = board.neighbour(*sludge, step);
            // A cell beside two sludges is listed once, so it is no likelier to be drawn than
            // another.
            if (cell && yieldsToSludge(*cell) && !fenceBetween(*sludge, *cell) && !contains(targets, cell))
                targets.push_back(cell);
        }
    }
    return targets.empty() ? nullptr : targets[randomIndex(targets)];
}

std::optional<AutoBubble::Jump> AutoBubble::searchChimneyDrop() const {
    std::vector<Jump> throws;
    for (ElementData* chimney : cellsWhere([](auto& cell) { return cell.holds(WidgetKind::chimney); })) {
        for (const MapCell step : Grid::Array9) {
            ElementData* cell = board.neighbour(*chimney, step);
            // Allows one throw per target: when two chimneys reach the same cell, the first in
            // board order gets it. The draw is therefore over target cells, not over chimneys.
            const bool isListed = std::ranges::find(throws, cell, &Jump::to) != throws.end();
            if (cell && !isListed && (cell->isFree() || yieldsToSludge(*cell)))
                throws.push_back({chimney, cell});
        }
    }
    return throws.empty() ? std::nullopt : std::optional(throws[randomIndex(throws)]);
}

Cells AutoBubble::searchMonstetGoods() const {
    return cellsWhere([](const ElementData& cell) { return cell.holdsUncoveredColour(); });
}

Cells AutoBubble::searchRoleSkill() const {
    Cells plain = cellsWhere([](const ElementData& cell) { return cell.holdsPlainColour(); });
    // Swaps entries of the list, not pieces on the board. On an empty list the loop does not run,
    // so `randomIndex` is not asked for an index.
    for (ElementData*& cell : plain)
        std::swap(cell, plain[randomIndex(plain)]);
    return plain;
}

std::vector<AutoBubble::Jump> AutoBubble::searchPacman() const {
    Cells prey = searchMonstetGoods();
    std::vector<Jump> meals;
    for (ElementData* cell : board.data) {
        // `exchange` clears the flag as it reads it, even on a covered pac-man, so a second call
        // in the same turn would let a new one eat.
        if (!cell->holds(WidgetKind::pacMan) || std::exchange(cell->widget->isNewPacman, false))
            continue;
        if (cell->holdsUncovered() && !prey.empty()) {
            const auto eaten = prey.begin() + randomIndex(prey);
            meals.push_back({cell, *eaten});
            // An eaten cell leaves the list, so no two pac-men share one: three uncovered pac-men
            // and two coloured pieces give two meals.
            prey.erase(eaten);
        }
    }
    return meals;
}

} // namespace quillmora
