#pragma once

#include "platform/core/Subscription.h"

namespace quillmora {

/// Waits for any number of callbacks:
///
///     Join join;
///     for (const auto& drop : drops)
///         fly(drop, join.branch());
///     join.then([this] { nextTurn(); });
class Join {
public:
    /// One more callback to wait for. Only its first call counts.
    Callback branch();
    /// Goes on when every branch has been called; at once if none is outstanding.
    void then(Callback next);

private:
    struct State {
        int outstanding = 0;
        Callback next;

        void goOnIfDone();
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace quillmora
