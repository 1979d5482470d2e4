/*
 * Lists levels from the user's data as a grid of cells with their numbers and stars, where a tap
 * selects the level globally and opens the Embattle dialog for it.
 */
#include "game/view/star/showPointDialog.h"

#include "game/const/Language.h"
#include "game/manager/DialogManager.h"
#include "game/manager/Global.h"
#include "game/manager/SharedManager.h"
#include "game/util/LabelStyle.h"
#include "game/view/comm/Banner.h"
#include "game/view/comm/CellGrid.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/ui/Text.h"

namespace quillmora {
namespace {

void showLevel(Node& cell, int levelId, int stars) {
    // Ids count from Config::FIRST_POINT, while the label counts from 1: the first level shows 1,
    // the next id 2.
    Color::setLableShadow(cell.child<Text>("Text_point").setString(levelId - Config::FIRST_POINT + 1));
    cell.child("Image_star1").setVisible(stars >= 1);
    cell.child("Image_star2").setVisible(stars >= 2);
    onClick(cell.child<Control>("Button_dian"), [levelId] {
        global().selChapterId = levelId;
        dialogManager().open(Dialog::Embattle, {.Id = levelId});
    });
}

} // namespace

void showPointDialog::onEnter() {
    Color::setLableShadow(child<Text>("Text_1").setString(Language::Not_Three_Star));
    std::map<int, int> unfinished = UserAccountDataCenter::getTollgateData();
    unfinished.erase(sharedManager().readData(Config::POINT));
    const std::vector<Node*> cells = fillGrid(child("ListView_1"), child("Panel_1"), unfinished.size());
    // Cells and levels advance together, so fillGrid must give at least one cell per level; the
    // map hands the levels out by rising id.
    for (auto cell = cells.begin(); const auto& [levelId, stars] : unfinished)
        showLevel(**cell++, levelId, stars);
    showBannerUntilClosed(*this, child<Control>("Button_1"));
}

} // namespace quillmora
