#pragma once

#include "platform/ui/Control.h"

namespace quillmora {

/// A picture that can be made touchable.
class Image : public Control {
public:
    using Control::Control;

protected:
    std::unique_ptr<Node> cloneKind() const override { return cloneControl<Image>(); }
};

} // namespace quillmora
