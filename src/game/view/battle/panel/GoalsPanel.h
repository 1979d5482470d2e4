#pragma once

#include "game/data/Goal.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace quillmora {

/// Shows what is left of each goal. Slots count from 0, in the order of the goals.
class GoalsPanel final : public Node {
public:
    explicit GoalsPanel(const Goals& goals);

    /// Counts down to the number, with a pop for each step.
    void showCount(std::size_t slot, int num);
    /// The count is hidden until the intro has brought the goal here.
    void reveal(std::size_t slot);
    Vector2D iconPosition(std::size_t slot) const { return slots.at(slot).image.worldPosition(); }

private:
    struct Slot {
        Sprite& image;
        Label& text;
        Node& guo;
        double restScale;
        int shown;
        int wanted;
        bool isPopping = false;
    };

    static void showNextCount(Slot& slot);
    static void showGuo(const Slot& slot);

    std::vector<Slot> slots;
};

} // namespace quillmora
