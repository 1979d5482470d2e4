#pragma once

#include "game/view/battle/algorithm/ElementData.h"
#include "game/view/battle/element/Widget.h"
#include "platform/core/Weak.h"
#include "platform/scene/Node.h"

namespace quillmora {

class BoardViews;

/// Shows an idle player a line, by squashing its pieces in turn every few seconds.
class BoardHint final : public Node {
public:
    explicit BoardHint(const BoardViews& views) : views(views) {}

    void startTips(const Cells& line);
    /// Squashes that are under way finish.
    void stopTips() { delayBubble.stop(); }

private:
    static void show(const std::vector<Weak<Widget>>& pieces);

    const BoardViews& views;
    ActionHandle delayBubble;
};

} // namespace quillmora
