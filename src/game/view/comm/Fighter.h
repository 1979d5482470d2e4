#pragma once

#include "platform/animation/Armature.h"

namespace quillmora {

/// A hero or a monster, standing on its position. It holds still while the battle is paused.
class Fighter : public Armature {
public:
    Fighter(const std::string& avatar, double scale);

    void playIdle();

protected:
    /// Plays the movement from its start. One that ends gives way to idling, and then `done` runs.
    void perform(std::string_view movementName, Callback done = {});
    bool isPerforming(std::string_view movementName) const;

private:
    Callback onPerformed;
    bool isFrozen = false;
};

} // namespace quillmora
