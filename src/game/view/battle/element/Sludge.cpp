/*
 * Swells sludge up from a tenth of its size, or sends it leaping from a chimney to its cell.
 */
#include "game/view/battle/element/Sludge.h"

#include "platform/action/Actions.h"

namespace quillmora {

void Sludge::grow() {
    setScale(0.1).runAction(scaleTo(0.8, 1));
}

void Sludge::flyFrom(const ElementData& chimney, Widget* victim) {
    setPosition(chimney.center());
    leapOnto(victim);
}

} // namespace quillmora
