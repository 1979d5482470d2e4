/*
 * Checks that roleManager() gives no view for a hero who is not owned, hands out the same one on a
 * repeated request once he is, and lists him under his own type.
 */
#include "game/view/comm/RoleManager.h"

#include "game/manager/RoleDataManager.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using RoleManagerTest = GameTest;

TEST_F(RoleManagerTest, KeepsOneViewOfEachOwnedHero) {
    constexpr int redHero = 1061;
    EXPECT_EQ(roleManager().createRole(redHero), nullptr);

    roleDataManager().addRole(redHero);
    Role* view = roleManager().createRole(redHero);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(roleManager().createRole(redHero), view);
    EXPECT_EQ(roleManager().getPetsBuyType(2), (std::map<int, Role*>{{redHero, view}}));
    EXPECT_TRUE(roleManager().getPetsBuyType(1).empty());
}

} // namespace
} // namespace quillmora
