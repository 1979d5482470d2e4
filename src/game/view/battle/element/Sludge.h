#pragma once

#include "game/view/battle/element/Widget.h"

namespace quillmora {

/// Sludge, which arrives by creeping or out of a chimney.
class Sludge final : public Widget {
public:
    using Widget::Widget;

    void grow();
    /// `victim` is the view that stands on its cell until it lands, if any.
    void flyFrom(const ElementData& chimney, Widget* victim);
};

} // namespace quillmora
