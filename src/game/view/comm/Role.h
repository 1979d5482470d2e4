#pragma once

#include "game/data/RoleData.h"
#include "game/view/comm/Fighter.h"

namespace quillmora {

/// A hero with the weapon of its level, at the scale of its row. It starts idle.
class Role final : public Fighter {
public:
    explicit Role(RoleRow row);

    void playAttack(Callback done = {});
    void playTrump(Callback done = {});
    void playWin();
    /// The glow under a hero whom the line being drawn would charge.
    void setPowerEffect(bool isGlowing);
    bool isGlowing() const { return glow && glow->isVisible(); }

    const RoleRow data;

private:
    Node* glow = nullptr;
};

} // namespace quillmora
