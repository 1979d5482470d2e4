#include "playtest/battle/CarefulPlayer.h"

#include "playtest/battle/Appraiser.h"

namespace quillmora {
namespace {

/// How many lines from one piece are followed to their ends.
constexpr int linesPerStart = 3;

class LineSearch {
public:
    LineSearch(const Battlefield& field, std::function<bool(MapCell)> allowed)
        : sketch(field), appraiser(field), allowed(std::move(allowed)) {}

    /// Empty when no line is in sight.
    Stroke findBest() {
        for (ElementData* start : continuations()) {
            linesLeft = linesPerStart;
            follow(*start);
        }
        return best;
    }

private:
    void follow(ElementData& cell) {
        sketch.extend(cell);
        Cells next = continuations();
        // A longer line is the better one, unless it carries a blast away from its target.
        if (sketch.isLongEnough() && (next.empty() || !sketch.blast().empty()))
            consider();
        if (sketch.isLongEnough() && next.empty())
            --linesLeft;

        std::ranges::stable_sort(next, {}, [this](const ElementData* other) { return lateness(*other); });
        for (ElementData* other : next)
            if (linesLeft > 0)
                follow(*other);
        sketch.stepBack();
    }

    Cells continuations() const {
        Cells next = sketch.continuations();
        if (allowed)
            std::erase_if(next, [this](const ElementData* other) { return !allowed(*other); });
        return next;
    }

    /// A line gets longest by taking the loneliest neighbours first, and a dead end last.
    int lateness(const ElementData& cell) const {
        if (cell.widget->hasSkill(SkillType::conversion))
            return 0;
        const int ways = sketch.waysOnFrom(cell);
        return ways > 0 ? ways : static_cast<int>(Grid::Array9.size());
    }

    void consider() {
        if (const double worth = appraiser.worthOf(sketch); best.empty() || worth > bestWorth) {
            best = strokeOf(sketch.line());
            bestWorth = worth;
        }
    }

    Sketch sketch;
    const Appraiser appraiser;
    const std::function<bool(MapCell)> allowed;
    Stroke best;
    double bestWorth = 0;
    int linesLeft = 0;
};

} // namespace

Stroke CarefulPlayer::chooseLine(const std::function<bool(MapCell)>& allowed) {
    const Stroke best = LineSearch(field(), allowed).findBest();
    return best.empty() ? hint() : best;
}

} // namespace quillmora
