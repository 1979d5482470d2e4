#include "support/Hints.h"

#include "game/event/EventHandle.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace quillmora {

bool isInside(Rect box, Rect room) {
    return room.contains(box.origin) && room.contains({box.right(), box.top()});
}

bool isInWindow(Rect box) {
    return isInside(box, {{}, stageSize()});
}

Rect frameOf(Rect hole, double drop) {
    return {hole.origin - Vector2D{12, 12 + drop}, {hole.size.width + 24, hole.size.height + 24}};
}

void expectHintClearOf(const EventHandle& tutorial, const std::vector<Rect>& frames) {
    const Node& finger = tutorial.child("mask/finger");
    const Node& bubble = tutorial.child("SpeakElves/imgbg");
    EXPECT_TRUE(!finger.isShowing() || isInWindow(finger.worldBounds()));
    if (!bubble.isShowing())
        return;
    EXPECT_TRUE(isInWindow(bubble.worldBounds()));
    EXPECT_FALSE(finger.isShowing() && bubble.worldBounds().intersects(finger.worldBounds()));
    for (const Rect& frame : frames)
        EXPECT_FALSE(bubble.worldBounds().intersects(frame));
}

} // namespace quillmora
