/*
 * Builds a star ranking once, when the dialog opens. Rows come from the server's friends, the
 * player and the made-up players saved earlier; new made-up ones are added while there are fewer
 * than six. The sorted rows are cloned into the list one by one, and the made-up ones are then
 * saved again, so that the next opening finds the same rivals.
 */
#include "game/view/friend/FriendDialog.h"

#include "game/audio/Audio.h"
#include "game/const/Language.h"
#include "game/extern/WidgetEx.h"
#include "game/manager/DialogManager.h"
#include "game/manager/SharedManager.h"
#include "game/util/Functions.h"
#include "game/view/dataCenter/FriendDataCenter.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace quillmora {
namespace {

constexpr std::size_t fewestRows = 6;

// Stage ids count up from FIRST_POINT, which is shown as level 1. A number below idOffset is taken
// for a plain level and kept, and neither way gives less than 1.
int levelNumber(int checkPoint) {
    constexpr int idOffset = Config::FIRST_POINT - 1;
    return std::max(1, checkPoint >= idOffset ? checkPoint - idOffset : checkPoint);
}

} // namespace

// The origin decides what happens to a row after sorting: the player's gets its own frame, and a
// placeholder is saved.
struct FriendDialog::Row : FriendRecord {
    enum class Origin { server, self, placeholder };
    Origin origin;
};

void FriendDialog::onEnter() {
    onClick(child<Button>("Button_1"), [this] { closeWithBackSound(); });
    onClick(child<Button>("Button_2"), [] {
        audio().playMusic(audio().currentBGM);
        dialogManager().open(Dialog::friendadd);
    });

    FriendRecords placeholders;
    int rank = 0;
    for (const Row& row : rankedRows()) {
        showRow(row, ++rank);
        // Pushing the row copies just its FriendRecord part, without the origin. Server rows and
        // the player's are left out, as they are read afresh at each opening.
        if (row.origin == Row::Origin::placeholder)
            placeholders.push_back(row);
    }
    FriendDataCenter::saveLocalData(placeholders);
}

std::vector<FriendDialog::Row> FriendDialog::rankedRows() {
    std::vector<Row> rows;
    for (const auto& [id, known] : serverinterface().friendData)
        rows.push_back({{known.nickname.value_or(Language::gm_NoNamePlay.text()),
                         known.cur_stage.value_or(Config::FIRST_POINT), known.star.value_or(0)},
                        Row::Origin::server});
    rows.push_back({{UserAccountDataCenter::shownName(), sharedManager().readData(Config::POINT),
                     sharedManager().readData(Config::Star).count},
                    Row::Origin::self});
    for (const FriendRecord& saved : FriendDataCenter::getLocalData())
        rows.push_back({saved, Row::Origin::placeholder});
    if (rows.size() < fewestRows)
        randomseedFromClock();
    while (rows.size() < fewestRows) {
        const int lead = random_range(1, 8);
        rows.push_back({FriendDataCenter::placeholderAhead(Language::gm_NoNamePlay, lead, lead),
                        Row::Origin::placeholder});
    }
    // Of two with equal stars the later stands first, so the player leads a friend who has as many.
    std::ranges::stable_sort(rows, {}, &Row::starCount);
    // With a friend at 12, the player at 12 and a placeholder at 9, the sort gives 9, friend,
    // player, and this turns it into player, friend, 9.
    std::ranges::reverse(rows);
    return rows;
}

void FriendDialog::showRow(const Row& row, int rank) {
    Node& line = child("ListView_1").addChild(child("Panel_1").clone());
    line.setName(fmt::format("row_{}", rank)).setVisible(true);
    line.child<Text>("Text_2").setString(row.name);
    line.child<Text>("Text_3").setString(
        fmt::format("{}{}{}", Language::gm_di, levelNumber(row.checkPoint), Language::gm_guan));
    line.child<Text>("Text_4").setString(row.starCount);
    line.child<Text>("Text_5").setString(rank);
    if (row.origin == Row::Origin::self)
        line.child<Image>("Image_3").loadTexture("ui/ui_comm_kuang_8.png");
}

} // namespace quillmora
