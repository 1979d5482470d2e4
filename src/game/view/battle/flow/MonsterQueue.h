#pragma once

#include "game/view/battle/flow/Monster.h"

namespace quillmora {

class BaseScene;
class ElementLayer;

/// The monsters of a level in battle order. One stands on the field; the others wait unseen, and
/// take the hits that come after its death.
class MonsterQueue {
public:
    static constexpr double standsAbove = 20;

    /// `backdrop` is the level's scene layout, already in its place.
    MonsterQueue(const std::vector<int>& monsterID, BaseScene& scene, Node& backdrop);

    /// The first that lives; null when none does.
    Monster* current() const;
    /// The colour that does the current monster no harm; 0 for none.
    int defType() const;
    /// The dead stay until they have left the field.
    const std::vector<Monster*>& all() const { return monsters; }
    /// Where a monster stands.
    Vector2D endPoint() const { return place; }
    /// Where it is hit.
    Vector2D belly() const { return place + Vector2D{0, 80}; }
    /// The marker that it stands above, where what it throws sets off.
    Vector2D anchor() const { return place - Vector2D{0, standsAbove}; }

    /// After a turn's last landing: the dead leave, the next monster comes, and the board falls.
    void showMonster(ElementLayer& board);

private:
    void remove(Monster& monster);
    void showBgAni(ElementLayer& board);
    void dropNext(ElementLayer& board);

    BaseScene& scene;
    Node& imgBgAni;
    Vector2D place;
    std::vector<Monster*> monsters;
};

} // namespace quillmora
