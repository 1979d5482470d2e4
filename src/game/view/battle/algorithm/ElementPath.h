#pragma once

#include "game/view/battle/algorithm/ElementData.h"

namespace quillmora {

/// The line being drawn.
class ElementPath {
public:
    /// The fewest cells of a line that is accepted.
    static constexpr std::size_t shortest = 3;

    void push(ElementData& cell) { path.push_back(&cell); }
    ElementData* pop();
    /// When `cell` is the last but one, takes the last cell off the line and gives it; else null.
    ElementData* isBack(const ElementData& cell);
    void clear() { path.clear(); }

    bool isExist(const ElementData& cell) const { return contains(path, &cell); }
    bool enpty() const { return path.empty(); }
    std::size_t size() const { return path.size(); }
    const Cells& getPath() const { return path; }
    ElementData* getLastOne() const { return path.empty() ? nullptr : path.back(); }

private:
    Cells path;
};

} // namespace quillmora
