/*
 * Measures where a tutorial's finger and speech bubble lie and checks that they hide nothing that
 * matters. `expectHintClearOf` compares whole boxes, while `expectTextClearOf` takes boxes such as
 * those from `hintCovers` and holds them against the letters alone. The boxes are those of the
 * moment of the call, so a moving finger must be checked frame by frame.
 */
#include "support/Hints.h"

#include "game/event/EventHandle.h"
#include "platform/core/Engine.h"
#include "platform/render/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmora {

// For upright boxes two opposite corners are enough: if both lie in the room, so does all between
// them.
bool isInside(Rect box, Rect room) {
    return room.contains(box.origin) && room.contains({box.right(), box.top()});
}

bool isInWindow(Rect box) {
    return isInside(box, {{}, stageSize()});
}

// A hole at 100, 200 of 50 by 30 with a drop of 6 gives a frame at 88, 182 of 74 by 54. That is 12
// more at either side, 18 below and 6 above.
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
    // Boxes of hidden nodes do not count, so the finger matters here only while it shows.
    EXPECT_FALSE(finger.isShowing() && bubble.worldBounds().intersects(finger.worldBounds()));
    for (const Rect& frame : frames)
        EXPECT_FALSE(bubble.worldBounds().intersects(frame));
}

namespace {

/// Where the letters are drawn, in the middle of the label's box.
Rect inkOf(const Label& label) {
    const Rect box = label.worldBounds();
    // The width alone gives the scale, which is then used for the height too, so the label must be
    // scaled evenly. A label 200 wide shown at 100 has scale 0.5, and its text of 80 by 20 covers
    // 40 by 10.
    const double scale = box.size.width / label.getContentSize().width;
    const Size ink{label.getTextSize().width * scale, label.getTextSize().height * scale};
    return {box.center() - ink.center(), ink};
}

void collectLabels(const Node& node, std::vector<const Label*>& labels) {
    // A hidden node hides all below it, so the whole branch is left out.
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
        labels.push_back(label);
    for (const Node* child : node.getChildren())
        collectLabels(*child, labels);
}

} // namespace

std::vector<Rect> hintCovers(const EventHandle& tutorial) {
    std::vector<Rect> covers;
    if (const Node& finger = tutorial.child("mask/finger"); finger.isShowing())
        covers.push_back(finger.worldBounds());
    if (const Node& bubble = tutorial.child("SpeakElves/imgbg"); bubble.isShowing()) {
        covers.push_back(bubble.worldBounds());
        // Parts may reach beyond the bubble's own box, so each child adds a box of its own.
        for (const Node* part : bubble.getChildren())
            covers.push_back(part->worldBounds());
    }
    return covers;
}

void expectTextClearOf(const std::vector<Rect>& covers, const Node& screen) {
    std::vector<const Label*> labels;
    collectLabels(screen, labels);
    for (const Label* label : labels) {
        const Rect ink = inkOf(*label);
        EXPECT_FALSE(std::ranges::any_of(covers, [&ink](const Rect& cover) { return cover.intersects(ink); }))
            << label->getString();
    }
}

} // namespace quillmora
