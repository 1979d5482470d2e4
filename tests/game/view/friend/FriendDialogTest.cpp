/*
 * Drives the friend list and the dialog for adding a friend through taps, typed text and prepared
 * server replies, then compares the rows, tips, saved placeholders and sent requests. A reply has
 * to be set before the action that asks for it, and settle() has to run before its effects are
 * checked. The list mixes three sources: friends from the server, the player's own record and
 * placeholders kept in the save.
 */
#include "game/util/Functions.h"
#include "game/view/dataCenter/FriendDataCenter.h"
#include "game/view/friend/FriendAdd.h"
#include "platform/ui/EditBox.h"
#include "support/OnlineTest.h"

namespace quillmora {
namespace {

using Texts = std::vector<std::string>;
using Leads = std::vector<std::pair<int, int>>;

/// The levels and stars of the saved placeholders.
Leads savedLeads() {
    Leads leads;
    // Names are left out, so two lists are equal when levels and stars agree in the same order.
    for (const FriendRecord& row : sharedManager().readData(Config::friendInfo))
        leads.emplace_back(row.checkPoint, row.starCount);
    return leads;
}

class FriendDialogTest : public OnlineTest {
protected:
    static Texts ranking() {
        Texts rows;
        for (std::size_t rank = 1; rank <= dialog().child("ListView_1").getChildren().size(); ++rank) {
            const auto text = [&](int number) {
                return textAt(fmt::format("ListView_1/row_{}/Text_{}", rank, number));
            };
            rows.push_back(fmt::format("{} {} {} {}", text(5), text(2), text(3), text(4)));
        }
        return rows;
    }

    static EditBox& box() { return dialog().child<EditBox>("Image_3/editorId"); }

    void add(const std::string& id) {
        tap(box());
        // Twenty backspaces empty the box first, or a second call would append to the text of the
        // one before. The box holds seven characters at most, so twenty are plenty.
        type(std::string(20, '\b') + id);
        press("Button_2");
    }
};

TEST_F(FriendDialogTest, RanksByStarsWithTheLaterOfEqualsFirst) {
    save(Config::playName, "Vanil");
    save(Config::POINT, 1005);
    save(Config::Star, {.count = 10});
    // With the player's ten stars and Ann's, Old makes a tie of three. A level is shown without
    // its thousands, 1012 as 12, and the placeholder's 0 as 1.
    save(Config::friendInfo, {{"Old", 7, 10}, {"Older", 0, 1}, {"Best", 30, 80}});
    replyWith({{"friends", Record{{"2", Record{{"nickname", "Ann"}, {"cur_stage", 1012}, {"star", 10}}},
                                  {"3", Record{}}}}});
    FriendDataCenter::showFriends();
    settle();
    EXPECT_EQ(ranking(), (Texts{"1 Best Article30Turn off 80", "2 Old Article7Turn off 10",
                                "3 Vanil Article5Turn off 10", "4 Ann Article12Turn off 10",
                                "5 Older Article1Turn off 1", "6 Unnamed players Article1Turn off 0"}));
    // Six rows were shown, but the save still holds its three placeholders: neither the player nor
    // the server's friends are written among them.
    EXPECT_EQ(saved(Config::friendInfo).size(), 3U);
}

TEST_F(FriendDialogTest, AShortListIsFilledOutOnce) {
    save(Config::POINT, 1005);
    save(Config::Star, {.count = 10});
    open(Dialog::friends);
    const Texts first = ranking();
    // Five placeholders and the player make six rows. The player comes last with level 5 and 10
    // stars, and the equal list after reopening shows that the placeholders were kept and not
    // drawn anew.
    ASSERT_EQ(first.size(), 6U);
    EXPECT_EQ(first.back(), "6 Unnamed players Article5Turn off 10");
    press("Button_1");
    open(Dialog::friends);
    EXPECT_EQ(ranking(), first);
}

TEST_F(FriendDialogTest, NewPlaceholdersAndTheNoticesOneComeFromTheClocksSecond) {
    const auto madeUp = [] {
        save(Config::friendInfo, {});
        dialogManager().open(Dialog::friends);
        dialogManager().close(Dialog::friends.path);
        // Draws one more number so that a generator that merely ran on would give the next list
        // other values. Equal lists then mean that each was drawn from the same second.
        random_range(1, 8);
        return savedLeads();
    };
    const Leads first = madeUp();
    ASSERT_EQ(first.size(), 5U);
    EXPECT_EQ(madeUp(), first);
    skipTime(1);
    EXPECT_NE(madeUp(), first);

    const auto noticed = [this] {
        save(Config::friendInfo, {});
        serverinterface().MsgDoneById(ServerInterface::WARMADDFRIEND);
        settle();
        random_range(1, 12);
        return savedLeads();
    };
    replyWith({});
    const Timestamp now = wallClock();
    // Both notices must fall within one second to give equal lists. Waiting for the clock to turn
    // leaves them nearly the whole of the new second.
    ASSERT_TRUE(runUntil([&] { return wallClock() != now; }));
    EXPECT_EQ(noticed(), noticed());
}

TEST_F(FriendDialogTest, TheIdIsTakenBeforeATextTooLongIsCut) {
    open(Dialog::friendadd);
    tap(box());
    // Eight characters are typed and the box keeps seven, counted as characters and not as bytes.
    // The dialog's own copy of the name is taken earlier and keeps all eight.
    type("x一二三四五六七");
    EXPECT_EQ(box().getText(), "x一二三四五六");
    EXPECT_EQ(dynamic_cast<const FriendAdd&>(dialog()).getCurInputName(), "x一二三四五六七");
}

TEST_F(FriendDialogTest, AListThatFailsOrComesTooLateOpensNothing) {
    replyWith({});
    FriendDataCenter::showFriends();
    // The scene changes while the request is still open, so the answer arrives on a screen that
    // did not ask for it. Three calls in this test leave just two tips.
    enterBlankScene();
    settle();
    replyWith({{"err", 7}});
    FriendDataCenter::showFriends();
    settle();
    routePort(serverCode().port, 0);
    FriendDataCenter::showFriends();
    settle();
    EXPECT_EQ(tips(), (Texts{"Connection to server fails", "This feature requires Internet"}));
    EXPECT_FALSE(isOpen(Dialog::friends));
}

TEST_F(FriendDialogTest, AddingSaysWhyItFailed) {
    open(Dialog::friendadd);
    // With nothing typed, the button puts the cursor into the box. Neither this press nor the
    // player's own id, 100001, may reach the server, hence the empty request list below.
    press("Button_2");
    EXPECT_TRUE(box().isEditing());
    add("100001");
    settle();
    EXPECT_EQ(tips(), Texts{"You can not add yourself"});
    EXPECT_TRUE(requests.empty());

    // Codes 5 and 7 have texts of their own, while 9 falls back to the general text with the code
    // appended.
    for (const auto& [err, tip] : {std::pair{5, "The player has a friend, without repeating added"},
                                   {7, "The player does not exist"},
                                   {9, "Request Error9"}}) {
        replyWith({{"err", err}});
        add("x一二三四五六七八");
        settle();
        EXPECT_EQ(tips().back(), tip);
        // Nine characters were typed, but the request carries the seven that the box kept, next to
        // the player's own id.
        EXPECT_EQ(requests.back(), (Message{6, {1, "100001", "x一二三四五六"}}));
    }
}

TEST_F(FriendDialogTest, ALateSuccessRefreshesTheListAndOpensNothing) {
    replyWith({{"friends", Record{{"2", Record{}}}}});
    open(Dialog::friendadd);
    add("2");
    // Closes the dialog before the answer is in. The new friend must still reach friendData, yet
    // the list may not open over whatever the player does by then.
    press("Button_1");
    settle();
    EXPECT_TRUE(serverinterface().friendData.contains("2"));
    EXPECT_EQ(dialogManager().topDialog(), nullptr);
}

} // namespace
} // namespace quillmora
