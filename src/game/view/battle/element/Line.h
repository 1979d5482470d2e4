#pragma once

#include "game/view/battle/algorithm/ElementData.h"
#include "platform/scene/Node.h"

#include <map>

namespace quillmora {

class Armature;

/// The segments of the line being drawn, which burn hotter as it grows.
class Line final : public Node {
public:
    /// Joins the line's last two cells.
    void addLine(const Cells& pathArr);
    /// Hides the segment that starts at the cell.
    void removeLine(const ElementData& cell);

private:
    /// By the id of the cell that each starts at.
    std::map<int, Armature*> lines;
};

} // namespace quillmora
