#pragma once

#include "game/const/Config.h"
#include "game/data/RoleData.h"
#include "game/data/TollgateData.h"

namespace quillmora {

/// A hero that the player owns, at its present level.
struct OwnedRole : RoleRow {
    /// It is its type's fighter in the team.
    bool embattle = false;
};

/// Which of the owned heroes the player has the runes to level up.
struct PetTrainState {
    std::vector<int> ids;
    /// How many they are, by hero type; every type is listed.
    std::map<int, int> countOfType;
};

/// The owned heroes, kept in step with the save. A hero goes by the id of its row, which changes
/// with every level; a pointer to one holds until that hero is levelled up.
class RoleDataManager {
public:
    /// For the save, which registers what it has loaded.
    void createRoleData(int id, int type, bool embattle);
    void clear() { hash.clear(); }

    /// Null when the hero is not owned.
    const OwnedRole* getRoleDataByID(int id) const;
    bool hasCacheRoleDataByID(int id) const { return hash.contains(id); }
    /// The hero of this `grop` at whatever level; null when it is not owned.
    const OwnedRole* getRoleOfGrop(int grop) const;
    /// The type's fighter; null when it has none.
    const OwnedRole* getEmbattled(int type) const;
    /// In the order in which they were gained.
    std::vector<OwnedRole> getPetsDataBuyType(int type) const;

    PetTrainState getPetTrainState() const;
    bool isPetTrainState(int id) const;
    /// True without a condition. A count of 0 still needs one hero of the level.
    bool getRoleCondition(const std::optional<RoleCondition>& condition) const;

    /// The hero gets the flag, and every other one of its type the opposite.
    void savePetEmbattle(int id, int type, bool embattle, bool flush = false);
    /// The hero is owned at the level `petid`, and `upgradeId` is a level of the same hero.
    bool canUpgrade(int type, int petid, int upgradeId) const;
    /// Throws unless `canUpgrade`.
    void upgrade(int type, int petid, int upgradeId);
    /// The first of a type joins the team. False, and no change, when the hero is already owned at
    /// any level.
    bool addRole(int id);

private:
    std::map<int, OwnedRole> hash;
};

RoleDataManager& roleDataManager();

} // namespace quillmora
