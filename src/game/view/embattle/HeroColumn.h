#pragma once

#include "game/manager/RoleDataManager.h"
#include "platform/scene/Node.h"

namespace quillmora {

/// A reel of the owned heroes of one type, stacked upwards. Whoever comes to rest in the middle fights.
/// The node is the window; its parent clips it. The dialog moves it.
class HeroColumn final : public Node {
public:
    /// Each is shown while there is a hero on its side of the fighter.
    struct Arrows {
        Node& above;
        Node& below;
    };

    HeroColumn(int type, Arrows arrows);

    int count() const { return static_cast<int>(heroes.size()); }
    /// From 1; none outside the reel.
    const OwnedRole* heroAt(int row) const;
    /// The row in the middle of the window, from 1; between two rows it has a fraction.
    double getScollIndex() const;
    bool isSnapping() const;

    /// The lock of a type without heroes shakes.
    void rattleLock();
    void moveBy(double rise);
    /// Eases the reel back onto the row, then calls back.
    void scollItemHandler(int row, Callback onDone);
    /// Puts the hero of the row into the team, unless it is there already; false then.
    bool saveRoleEmbattle(int row);

    /// As the reel stands now: the nearer the middle, the brighter.
    void updateSkillIconAlpha();
    /// The same, but the faint ones go out, and all of them fade to it.
    void stopEnterFrame();

private:
    void addRow(int row);
    void addLock();
    Node& skillIcon(int row) const;
    double skillIconAlpha(int row) const;
    void setVisiblePage();

    std::vector<OwnedRole> heroes;
    Arrows arrows;
    Node& reel;
    /// 0 when none of them is in the team.
    int embattledRow = 0;
};

} // namespace quillmora
