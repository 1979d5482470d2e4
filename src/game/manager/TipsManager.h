#pragma once

#include "platform/scene/Node.h"

namespace quillmora {

/// Messages that appear at the centre of the current scene, rise and vanish by themselves.
class TipsManager {
public:
    static constexpr int defaultSize = 48;

    static void ShowText(const std::string& text, int size = defaultSize, Rgba color = {},
                         Callback onComplete = {});
    static void ShowSprte(std::unique_ptr<Node> sprite, Callback onComplete = {});
};

} // namespace quillmora
