#pragma once

#include "platform/scene/Node.h"

#include <optional>

namespace quillmora {

/// The quill sprite's speech bubble, hidden until it has something to say.
class SpeakElves final : public Node {
public:
    SpeakElves();

    /// Slides in from the left edge, stays for a second and slides out.
    void speak(const std::string& text);
    /// Pops up with the middle of its bottom edge at the place, and stays until `closeHint`.
    void openHint(const std::string& text, Vector2D place, std::optional<double> width = {});
    void closeHint() { setVisible(false); }

private:
    void onEnter() override;
    void appear(const std::string& text, Vector2D place);

    /// Of the bubble's picture, as it was when the bubble last entered the scene.
    Vector2D loc;
    Size bubbleSize;
};

} // namespace quillmora
