/*
 * Counts branches in a state that their callbacks share, so they outlive the `Join`.
 */
#include "game/util/Join.h"

#include <utility>

namespace quillmora {

Callback Join::branch() {
    ++state->outstanding;
    return [state = state, called = std::make_shared<bool>(false)] {
        if (std::exchange(*called, true))
            return;
        --state->outstanding;
        state->goOnIfDone();
    };
}

void Join::then(Callback next) {
    state->next = std::move(next);
    state->goOnIfDone();
}

void Join::State::goOnIfDone() {
    // Emptied before it runs, so that it runs only once.
    if (outstanding == 0 && next)
        std::exchange(next, nullptr)();
}

} // namespace quillmora
