#pragma once

#include "game/view/battle/algorithm/AlgorithmSkill.h"
#include "game/view/battle/algorithm/AutoBubble.h"
#include "game/view/battle/algorithm/ConverSkill.h"

namespace quillmora {

struct Battlefield;

/// The cells of a line, in the order drawn.
using Stroke = std::vector<MapCell>;

Stroke strokeOf(const Cells& cells);

/// A line tried out in the head: on a copy of the board as it is seen, without the hidden row.
class Sketch {
public:
    explicit Sketch(const Battlefield& field);

    /// The cells that may join the line now, or start it.
    Cells continuations() const;
    /// How many cells could follow this one.
    int waysOnFrom(const ElementData& cell) const;
    void extend(ElementData& cell);
    void stepBack();

    const ElementLayerData& getBoard() const { return board; }
    const Cells& line() const { return path.getPath(); }
    const Cells& blast() const { return skill.bombPath; }
    bool isLongEnough() const { return path.size() >= ElementPath::shortest; }

private:
    ElementLayerData board;
    const AutoBubble rules{board};
    const ConverSkill converSkill{board};
    AlgorithmSkill skill{board};
    ElementPath path;
};

} // namespace quillmora
