#pragma once

#include "game/manager/RoleDataManager.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// A reel of the owned heroes of one type, stacked upwards. Whoever comes to rest in the middle fights.
/// The node is the window that takes the drag; its parent clips it.
class HeroColumn final : public Node {
public:
    /// Each is shown while there is a hero on its side of the fighter.
    struct Arrows {
        Node& above;
        Node& below;
    };
    using HeroHandler = std::function<void(const OwnedRole&)>;

    /// `describe` hears of the hero that is touched or chosen.
    HeroColumn(int type, Arrows arrows, HeroHandler describe);

    int count() const { return static_cast<int>(heroes.size()); }

private:
    enum class Direction { none, up, down };

    void addRow(int row);
    void addLock();
    bool grab(Vector2D point);
    void drag(double rise);
    void release();
    void scollItemHandler(int row);
    void saveRoleEmbattle(int row);
    void setVisiblePage();
    void updateSkillIconAlpha(double faintest = 0);
    /// The row in the middle of the window, from 1; between two rows it has a fraction.
    double getScollIndex() const;

    std::vector<OwnedRole> heroes;
    Arrows arrows;
    HeroHandler describe;
    Node& reel;
    /// 0 when none of them is in the team.
    int embattledRow = 0;
    /// Of the last step of the drag.
    Direction dir = Direction::none;
    /// On the scheduler's clock.
    double lastStepTime = -1;
};

} // namespace quillmora
