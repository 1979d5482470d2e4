#pragma once

#include "platform/core/Subscription.h"

namespace quillmora {

struct ElementData;

/// What the board knows of the tool bar. Without one, no tool is ever selected.
struct ToolHook {
    std::function<bool()> isSelected = [] { return false; };
    /// The finger was lifted over this cell, which may be empty.
    std::function<void(ElementData&)> useItem;
    /// The finger was lifted over no cell.
    Callback cancelItem;
};

} // namespace quillmora
