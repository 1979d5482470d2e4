/*
 * Makes hero views on demand and owns them. No entry is ever removed, so the pointers it hands out
 * stay good as long as the manager lives.
 */
#include "game/view/comm/RoleManager.h"

#include "game/manager/RoleDataManager.h"
#include "platform/core/Engine.h"

namespace quillmora {

Role* RoleManager::createRole(int id) {
    // An existing view is returned as it is, not rebuilt from the hero's current row.
    if (const OwnedRole* owned = roleDataManager().getRoleDataByID(id); owned && !hasCacheRoleByID(id))
        hash[id] = std::make_unique<Role>(*owned);
    return getRoleByID(id);
}

Role* RoleManager::getRoleByID(int id) const {
    const auto found = hash.find(id);
    return found == hash.end() ? nullptr : found->second.get();
}

// Creates nothing: an owned hero without a view is simply missing from the result.
std::map<int, Role*> RoleManager::getPetsBuyType(int type) const {
    std::map<int, Role*> views;
    for (const OwnedRole& owned : roleDataManager().getPetsDataBuyType(type))
        if (Role* view = getRoleByID(owned.id))
            views[owned.id] = view;
    return views;
}

RoleManager& roleManager() {
    return service<RoleManager>();
}

} // namespace quillmora
