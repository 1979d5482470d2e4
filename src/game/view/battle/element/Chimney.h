#pragma once

#include "game/view/battle/element/Widget.h"

namespace quillmora {

/// A chimney throws sludge after every line. A hit puts it out, and it lights itself again.
class Chimney final : public Widget {
public:
    explicit Chimney(std::shared_ptr<WidgetData> piece);

private:
    void fallComlete();

    /// Lines since it was last found spent; it lights when the next line finds 1.
    int round = 0;
};

} // namespace quillmora
