#pragma once

#include "game/view/battle/algorithm/AutoBubble.h"
#include "platform/core/Subscription.h"

namespace quillmora {

class BoardViews;
class Sludge;

/// What sludge, chimneys and pac-men do after a line. Each takes its new cell at once, however long
/// its view is on the way, so that nothing else can choose that cell meanwhile.
class Obstacles {
public:
    Obstacles(const AutoBubble& queries, BoardViews& views) : queries(queries), views(views) {}

    void spreadSludge();
    void throwSludge();
    /// False, and no call, when no pac-man eats.
    bool movePacmen(Callback onEaten);

private:
    Sludge& putSludge(ElementData& cell);

    const AutoBubble& queries;
    BoardViews& views;
};

} // namespace quillmora
