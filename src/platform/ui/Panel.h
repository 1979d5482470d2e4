#pragma once

#include "platform/ui/Control.h"

namespace quillmora {

/// A group that can take touches, have a backdrop and clip its children. Anchored at its bottom left.
class Panel : public Control {
public:
    explicit Panel(Size size = {});

    bool isClippingEnabled() const { return clipping; }
    Panel& setClippingEnabled(bool isClipping);

    void visit(Canvas& canvas, const DrawState& inherited) override;

protected:
    bool showsChildrenAt(Vector2D worldPoint) const override { return !clipping || hitTest(worldPoint); }
    std::unique_ptr<Node> cloneKind() const override { return clonePanel<Panel>(); }

    template <class Kind>
    std::unique_ptr<Kind> clonePanel() const {
        std::unique_ptr<Kind> copy = cloneControl<Kind>();
        copy->setClippingEnabled(clipping);
        return copy;
    }

private:
    bool clipping = false;
};

} // namespace quillmora
