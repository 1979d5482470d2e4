/*
 * Puts the piece in its new cell first, because the leap reads its destination from there.
 */
#include "game/view/battle/element/PacMan.h"

namespace quillmora {

void PacMan::pacmanAction(ElementData& target, Widget* prey, Callback onEaten) {
    target.place(std::move(data->element->widget));
    eliminate.fly();
    leapOnto(prey, std::move(onEaten));
}

} // namespace quillmora
