#pragma once

#include "game/view/base/DialogBase.h"

namespace quillmora {

/// A dialog whose prize can fly out of its chest before the panel shows.
class PrizeDialog : public DialogBase {
protected:
    using DialogBase::DialogBase;

    struct Entrance {
        /// Where the prize comes into view, in its parent's coordinates.
        Vector2D from;
        /// Of the prize, as it leaves the chest and when it is in its place.
        double leavingScale = 1;
        double endScale = 1;
    };

    /// The prize flies to where it stands now; then the scene darkens and the panel pops in.
    void flyIn(Node& prize, Node& panel, const Entrance& entrance, Callback onShown);
    /// Closes with the usual sound, and only then goes on, since that may open this dialog again for the
    /// next chest.
    void leaveFor(const Callback& next);
};

} // namespace quillmora
