#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

class MaskLayer;

/// A dialog is built from a layout file and wires its children up in `onEnter`. The dialog manager
/// puts its centre at the centre of the window.
class DialogBase : public Node {
public:
    explicit DialogBase(const std::string& layout);

    /// When this returns, the dialog and its dimmer have left the scene.
    void close();
    /// With the sound of every way back.
    void closeWithBackSound();

protected:
    /// Runs `openAni` on the whole dialog; a dialog may pop in only its panel instead.
    virtual void popIn() { openAni(*this); }
    void openAni(Node& node);
    /// After `close`, but not when the dialog merely leaves with its scene.
    virtual void onClosed() {}

    MaskLayer& maskLayer() const { return *dimmer; }

private:
    friend class DialogManager;

    Weak<MaskLayer> dimmer;
    Callback funOpenCallBack;
};

} // namespace quillmora
