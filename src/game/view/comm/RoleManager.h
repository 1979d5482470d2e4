#pragma once

#include "game/view/comm/Role.h"

#include <map>

namespace quillmora {

/// Keeps one view of each owned hero that it is asked for, by hero id.
class RoleManager {
public:
    /// Makes the view unless there is one. Null for a hero that is not owned.
    Role* createRole(int id);
    Role* getRoleByID(int id) const;
    bool hasCacheRoleByID(int id) const { return hash.contains(id); }
    /// The views that have been made of the type's owned heroes.
    std::map<int, Role*> getPetsBuyType(int type) const;

private:
    std::map<int, std::unique_ptr<Role>> hash;
};

RoleManager& roleManager();

} // namespace quillmora
