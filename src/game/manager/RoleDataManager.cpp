/*
 * Joins two views of the owned heroes: the saved lists, one for each type, give the order and the
 * team flag, while `hash` gives the full row by id. Methods that change a hero edit a copy of its
 * list, bring `hash` into line and save the copy. Each saved id must therefore have been
 * registered through `createRoleData`, for the lookups with `hash.at` throw on one that is not.
 */
#include "game/manager/RoleDataManager.h"

#include "game/manager/SharedManager.h"
#include "platform/core/Engine.h"

namespace quillmora {

namespace {

const PetRecords& savedPets(int type) {
    return sharedManager().readData(Config::pet(type));
}

} // namespace

void RoleDataManager::createRoleData(int id, int type, bool embattle) {
    OwnedRole role{roleData().at(id), embattle};
    role.type = type;
    // Replaces whatever was registered under the same id.
    hash[id] = std::move(role);
}

const OwnedRole* RoleDataManager::getRoleDataByID(int id) const {
    const auto found = hash.find(id);
    return found == hash.end() ? nullptr : &found->second;
}

const OwnedRole* RoleDataManager::getRoleOfGrop(int grop) const {
    // Searches by `grop` because the id differs from level to level.
    for (const auto& [id, role] : hash)
        if (role.grop == grop)
            return &role;
    return nullptr;
}

const OwnedRole* RoleDataManager::getEmbattled(int type) const {
    for (const PetRecord& pet : savedPets(type))
        if (pet.isEmbattled())
            return &hash.at(pet.id);
    return nullptr;
}

std::vector<OwnedRole> RoleDataManager::getPetsDataBuyType(int type) const {
    std::vector<OwnedRole> roles;
    for (const PetRecord& pet : savedPets(type))
        roles.push_back(hash.at(pet.id));
    return roles;
}

PetTrainState RoleDataManager::getPetTrainState() const {
    PetTrainState state;
    for (int type = 1; type <= Config::DATA_PETTYPE_COUNT; ++type) {
        // Made before the heroes are looked at, so that a type with none ready still gets its 0.
        int& count = state.countOfType[type];
        for (const PetRecord& pet : savedPets(type)) {
            if (isPetTrainState(pet.id)) {
                state.ids.push_back(pet.id);
                ++count;
            }
        }
    }
    return state;
}

bool RoleDataManager::isPetTrainState(int id) const {
    const OwnedRole* const role = getRoleDataByID(id);
    // Each hero is weighed alone against all the runes. With 100 yellow runes, two heroes that
    // need 80 each both pass, though only one can be paid for.
    return role && role->level < Config::MAX_PET_LEVEL &&
           role->yellow <= sharedManager().readData(Config::YELLOW) &&
           role->blue <= sharedManager().readData(Config::BLUE);
}

bool RoleDataManager::getRoleCondition(const std::optional<RoleCondition>& condition) const {
    if (!condition)
        return true;
    const auto isStrongEnough = [&](const auto& owned) { return owned.second.level >= condition->level; };
    // For a count of 3 and level 5, three heroes at level 5 or above are enough, of whatever type.
    return std::ranges::count_if(hash, isStrongEnough) >= std::max(condition->count, 1);
}

void RoleDataManager::savePetEmbattle(int id, int type, bool embattle, bool flush) {
    PetRecords pets = savedPets(type);
    for (PetRecord& pet : pets) {
        // Putting hero 2 of 1, 2 and 3 in the team gives false, true, false, which leaves
        // `getEmbattled` one hero to find.
        pet.embattle = pet.id == id ? embattle : !embattle;
        hash.at(pet.id).embattle = pet.isEmbattled();
    }
    sharedManager().saveData(Config::pet(type), pets, flush);
}

// Any row of the same `grop` passes, not just the next level. Runes are neither checked nor taken
// here or in `upgrade`; that is up to the caller.
bool RoleDataManager::canUpgrade(int type, int petid, int upgradeId) const {
    const RoleRow* const next = roleData().find(upgradeId);
    return next && next->grop == roleData().at(petid).grop &&
           std::ranges::count(savedPets(type), petid, &PetRecord::id) > 0;
}

void RoleDataManager::upgrade(int type, int petid, int upgradeId) {
    if (!canUpgrade(type, petid, upgradeId))
        throw Error("the hero {} cannot become {}", petid, upgradeId);
    PetRecords pets = savedPets(type);
    const auto pet = std::ranges::find(pets, petid, &PetRecord::id);
    // From here on, pointers to the old level are invalid. The team flag comes from the copied
    // list, which this does not touch.
    hash.erase(petid);
    createRoleData(upgradeId, type, pet->isEmbattled());
    // Changing the id in place keeps the hero's position in the order of gaining.
    pet->id = upgradeId;
    sharedManager().saveData(Config::pet(type), pets, true);
}

bool RoleDataManager::addRole(int id) {
    const RoleRow& row = roleData().at(id);
    PetRecords pets = savedPets(row.type);
    if (getRoleOfGrop(row.grop))
        return false;
    const bool isFirst = pets.empty();
    createRoleData(id, row.type, isFirst);
    // Later heroes get no flag at all, rather than false, so their stored record has no `embattle`
    // until `savePetEmbattle` sets one.
    pets.push_back({row.type, id, isFirst ? std::optional(true) : std::nullopt});
    sharedManager().saveData(Config::pet(row.type), pets, true);
    return true;
}

RoleDataManager& roleDataManager() {
    return service<RoleDataManager>();
}

} // namespace quillmora
