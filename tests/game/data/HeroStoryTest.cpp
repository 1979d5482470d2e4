/*
 * Puts each role's story into the label of both dialogs that show it and fails where the text is
 * cramped, so a story must be short enough for the tighter of the two.
 */
#include "game/data/RoleData.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace quillmora {
namespace {

using HeroStoryTest = GameTest;

TEST_F(HeroStoryTest, EveryLineFitsBothDialogsThatTellIt) {
    for (const auto& [layout, path] :
         {std::pair{"PetInfoDialog.csb", "Text_6"}, {"ShowPetDialog.csb", "bg/Text_des"}}) {
        const auto card = loadLayout(layout);
        auto& label = card->child<Text>(path);
        for (const RoleRow& role : roleData()) {
            label.setString(role.detail);
            EXPECT_FALSE(label.isCramped()) << layout << ": " << role.detail;
        }
    }
}

} // namespace
} // namespace quillmora
