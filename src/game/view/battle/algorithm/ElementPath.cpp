/*
 * Takes the last cell off the line: with A, B, C drawn, isBack(B) gives C, isBack(A) null.
 */
#include "game/view/battle/algorithm/ElementPath.h"

namespace quillmora {

ElementData* ElementPath::pop() {
    ElementData* last = getLastOne();
    if (last)
        path.pop_back();
    return last;
}

ElementData* ElementPath::isBack(const ElementData& cell) {
    return path.size() >= 2 && path[path.size() - 2] == &cell ? pop() : nullptr;
}

} // namespace quillmora
