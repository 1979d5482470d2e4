/*
 * Checks the client's request queue and its socket against a scripted peer that records the
 * messages it gets and answers as told. A test usually sets the reply first, queues requests
 * through ask and lets settle run them out. The callbacks append their result codes to one shared
 * vector, so its order shows the order of completion. Comparing requests with those codes tells a
 * request that was sent and failed from one that did not go out. Tests that depend on timing drive
 * the loop themselves with runUntil.
 */
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "platform/core/Scheduler.h"
#include "support/OnlineTest.h"

namespace quillmora {
namespace {

using namespace std::string_literals;
using enum ServerInterface::Kind;
using Codes = std::vector<int>;

class ServerInterfaceTest : public OnlineTest {
protected:
    void ask(ServerInterface::Kind kind) {
        // These two kinds carry a text; the others get an empty function. Spelling out Payload()
        // gives the conditional a type that the lambda can convert to.
        const bool hasPayload = kind == MOTIFYNAME || kind == ADDFRIEND;
        serverinterface().MsgDoneById(
            kind, [this](int code) { codes.push_back(code); },
            hasPayload ? [] { return WireValue("text"); } : ServerInterface::Payload());
    }

    /// What a change of nickname, the friend list and adding a friend report, in that order.
    Codes askAllThatReport() {
        for (const auto kind : {MOTIFYNAME, GETFRIEND, ADDFRIEND})
            ask(kind);
        // All three requests must have ended before the codes are taken. The exchange leaves the
        // vector empty, so one round's codes do not leak into the next.
        settle();
        return std::exchange(codes, {});
    }

    Codes codes;
};

TEST_F(ServerInterfaceTest, RequestsGoOutInTurnAndOnlyTheKindUnderWayIsDropped) {
    replyWith({{"userid", "42"}});
    for (const auto kind : {ACCOUNT, ACCOUNT, GETFRIEND, GETFRIEND, MOTIFYNAME, ADDFRIEND, WARMADDFRIEND})
        ask(kind);
    settle();
    // Seven asks give six messages. The second ACCOUNT is dropped because the first is under way,
    // while both GETFRIENDs are still waiting and so both go out. The id "42" comes from the reply
    // to the first message, although everything was queued before it arrived: a message is filled
    // in when its turn comes, not when it is asked for.
    const std::vector<Message> expected{{3, {1, "", "test-device", "hm"}},
                                        {6, {3, "42"}},
                                        {6, {3, "42"}},
                                        {5, {2, "42", "text"}},
                                        {6, {1, "42", "text"}},
                                        {6, {4, "42"}}};
    EXPECT_EQ(requests, expected);
    // One connection is opened per request; none is reused for the next in the queue.
    EXPECT_EQ(server.clients.size(), expected.size());
    // The zeros are the two GETFRIENDs and the ones are MOTIFYNAME and ADDFRIEND. The other kinds
    // do not call back on success.
    EXPECT_EQ(codes, (Codes{0, 0, 1, 1}));
    EXPECT_EQ(saved(Config::name), "42");
}

TEST_F(ServerInterfaceTest, ASocketKeepsItsFirstHandlersUntilItCloses) {
    // Declared ahead of the socket, so that it is destroyed after it: the handlers hold a
    // reference to this vector.
    std::vector<std::string> heard;
    const auto reportingAs = [&heard](std::string name) {
        // The name is captured by copy, since the parameter is gone by the time a status arrives.
        return Socket::Handlers{.onStatus = [&heard, name](Socket::Status status) {
            heard.push_back(fmt::format("{} {}", name, static_cast<int>(status)));
        }};
    };
    Socket socket;
    socket.initSocket(serverCode().host, serverCode().port, reportingAs("first"));
    // This call has no effect while the first set-up stands: neither port 1 nor the "second"
    // handlers are taken up, as the connection below succeeds and reports to "first".
    socket.initSocket(serverCode().host, 1, reportingAs("second"));
    socket.connect();
    ASSERT_TRUE(server.runUntil(*this, [&] { return !heard.empty(); }));
    socket.close();
    ASSERT_TRUE(server.runUntil(*this, [&] { return heard.size() == 2; }));
    // After the close the same socket accepts a new address and new handlers, so the last status
    // goes to "third".
    socket.initSocket(serverCode().host, serverCode().port, reportingAs("third"));
    socket.connect();
    ASSERT_TRUE(server.runUntil(*this, [&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "first 2", "third 0"}));
}

TEST_F(ServerInterfaceTest, AFailureIsToldBeforeTheCloseAndAReplyAfterIt) {
    // A callback that asks again finds the request still under way, and so dropped, or closing, and
    // so waiting its turn.
    const auto asksAgain = [this] {
        // The callback refers to this local, so settle has to finish the request before the lambda
        // returns.
        int calls = 0;
        serverinterface().MsgDoneById(GETFRIEND, [&](int) {
            if (++calls == 1)
                ask(GETFRIEND);
        });
        settle();
        // The outer callback records nothing, so the size counts just the answers to the request
        // made from inside it: 1 if that one was queued, 0 if it was dropped.
        return std::exchange(codes, {}).size();
    };
    replyWith({});
    EXPECT_EQ(asksAgain(), 1U);
    replyWith({{"err", 9}});
    EXPECT_EQ(asksAgain(), 0U);
    routePort(serverCode().port, 0);
    EXPECT_EQ(asksAgain(), 0U);
}

TEST_F(ServerInterfaceTest, EachFailureHasItsCodes) {
    replyWith({{"err", 5}});
    // Three requests give two codes: one kind stays silent when the server answers with an err.
    // The err reaches the caller as it is for one kind, while MOTIFYNAME turns it into 2.
    EXPECT_EQ(askAllThatReport(), (Codes{2, 5}));
    replyWith({{"err", 1}});
    // An err of 1 equals the code for success, so it is reported as 2 instead of being passed on.
    EXPECT_EQ(askAllThatReport(), (Codes{2, 2})) << "an error must not read as a success";
    replyWith({{"type", 99}});
    // A reply of a type that was not asked for ends the request without calling back.
    EXPECT_EQ(askAllThatReport(), Codes{});

    // Emptied so that the check below speaks for the next round alone: with "nil" as the account
    // name, requests are refused on the client and nothing reaches the peer.
    requests.clear();
    save(Config::name, "nil");
    EXPECT_EQ(askAllThatReport(), (Codes{3, 2, 3}));
    EXPECT_TRUE(requests.empty());

    routePort(serverCode().port, 0);
    // The name is still "nil", yet the codes differ from the round before: a failed connection is
    // reported ahead of the unusable name.
    EXPECT_EQ(askAllThatReport(), (Codes{2, 1, 2}));
}

TEST_F(ServerInterfaceTest, SilenceFailsAfterTenSecondsAndTheQueueGoesOn) {
    const double start = scheduler().now();
    ask(GETFRIEND);
    ask(ADDFRIEND);
    ASSERT_TRUE(server.runUntil(*this, [&] { return !codes.empty(); }));
    EXPECT_NEAR(scheduler().now() - start, 10, 0.05);
    // Set after the first request has failed, so that one meets silence and the ADDFRIEND waiting
    // behind it gets an answer.
    replyWith({});
    settle();
    EXPECT_EQ(codes, (Codes{FriendListResult::noConnection, RequestResult::done}));
}

TEST_F(ServerInterfaceTest, AConnectionThatEndsEarlyFailsAtOnce) {
    respond = [](ScriptedPeer::Client& client, const Message&) {
        // Five bytes are less than a whole reply, so the client is left with a partial one when
        // the peer hangs up.
        client.send(replyOf(Record{{"type", 3}}).substr(0, 5));
        client.hangUp();
    };
    const double start = scheduler().now();
    EXPECT_EQ(askAllThatReport(), (Codes{2, 1, 2}));
    // Three failures within five seconds show that none of them waited for the ten-second limit.
    EXPECT_LT(scheduler().now() - start, 5);
}

TEST_F(ServerInterfaceTest, AReplyThatComesAByteAtATimeIsPutTogether) {
    ask(ACCOUNT);
    // Once the request has arrived, the newest client is known to be the connection that must get
    // the bytes.
    ASSERT_TRUE(server.runUntil(*this, [&] { return !requests.empty(); }));
    for (const char byte : replyOf(Record{{"type", 1}, {"userid", "slow"}})) {
        // Checked before each byte goes out, the last included: the id must not be saved until the
        // reply is whole.
        EXPECT_EQ(saved(Config::name), "100001");
        server.clients.back().send({&byte, 1});
        // The condition is never met, so this just runs the loop for one step and its result
        // carries no news.
        std::ignore = server.runUntil(
            *this, [] { return false; }, stepSeconds);
    }
    settle();
    EXPECT_EQ(saved(Config::name), "slow");
}

TEST_F(ServerInterfaceTest, AMalformedReplyFailsAtOnceAndChangesNothing) {
    // Friend "1" is valid and "2" is the bad entry. A client that stored friends while still
    // reading would keep "1", which the check for an empty list would catch.
    const auto friendOnly = [](WireValue entry) {
        return replyOf(Record{{"type", 3}, {"friends", Record{{"1", Record{}}, {"2", std::move(entry)}}}});
    };
    // The later replies are well framed but hold a field of the wrong type or out of range, such
    // as a star of -1 or a nickname of 5000 characters.
    const std::vector<std::string> replies{
        framesOf(""),
        framesOf("\x06"),
        framesOf("\x06\x82\xa4type\x03"),
        framesOf("\x06\xc1"),
        framesOf("\x06\xdd\xff\xff\xff\xff\x01"),
        framesOf("\x06\xdb\xff\xff\xff\xffx"),
        framesOf("\x06" + std::string(60'000, '\x91') + '\x01'),
        replyOf("not a record"),
        replyOf(Record{{"type", "3"}}),
        replyOf(Record{{"type", 3}, {"err", "5"}}),
        replyOf(Record{{"type", 3}, {"friends", 1}}),
        friendOnly("not a record"),
        friendOnly(Record{{"star", -1}}),
        friendOnly(Record{{"cur_stage", INT64_MAX}}),
        friendOnly(Record{{"nickname", "\xff\xfe"}}),
        friendOnly(Record{{"nickname", std::string(5000, 'x')}}),
    };
    for (const std::string& reply : replies) {
        respond = [&](ScriptedPeer::Client& client, const Message&) { client.send(reply); };
        ask(GETFRIEND);
        // Five seconds is below the ten-second limit, so a reply that was merely ignored until the
        // timeout would fail here. The number printed is the reply's index in the list.
        ASSERT_TRUE(server.runUntil(
            *this, [] { return serverinterface().isIdle(); }, 5))
            << &reply - replies.data();
        EXPECT_EQ(std::exchange(codes, {}), Codes{FriendListResult::noConnection}) << &reply - replies.data();
    }
    EXPECT_TRUE(serverinterface().friendData.empty());

    // An id must be a usable string to replace the saved one. "nil" has to be refused as well,
    // since requests are not sent under that name.
    for (const WireValue& id :
         WireValue::List{WireValue(), 7, "", "nil", "two\nlines", "\xc3", std::string(65, '1')}) {
        replyWith({{"userid", id}});
        ask(ACCOUNT);
        settle();
        EXPECT_EQ(saved(Config::name), "100001");
    }
}

TEST_F(ServerInterfaceTest, AReplyWithoutFriendsKeepsTheList) {
    // The first round stores friend "2" with 9 stars. The second reply has no friends field and
    // must leave that entry alone, while still counting as a success.
    for (const Record& fields : {Record{{"friends", Record{{"2", Record{{"star", 9}}}}}}, Record{}}) {
        replyWith(fields);
        ask(GETFRIEND);
        settle();
        EXPECT_EQ(serverinterface().friendData.at("2").star, 9);
    }
    EXPECT_EQ(codes, (Codes{0, 0}));
}

TEST_F(ServerInterfaceTest, OneSnapshotGoesUpForEachNewBattleAndTheNoticeAddsAPlaceholder) {
    replyWith({});
    save(Config::playName, "Vanil");
    save(Config::POINT, 1004);
    save(Config::Star, {.count = 7});
    for (const auto& [level, stars] : {std::pair{1001, 3}, {1002, 1}, {1003, 3}})
        sharedManager().saveData(level, {.star = stars});
    save(Config::Storage, {{64, 1}, {65, 2}, {68, 0}});
    // Each entry gets its own number, 11 for POWER up to 16 for BLUE, so two swapped fields would
    // show in the snapshot.
    int count = 10;
    for (const auto entry :
         {Config::POWER, Config::LIMITPOWER, Config::Relive, Config::KEY, Config::YELLOW, Config::BLUE})
        save(entry, ++count);

    userAccountDataCenter().isNewBattle = true;
    userAccountDataCenter().saveAllUserDataToServer();
    ask(WARMADDFRIEND);
    // Saved after the snapshot was asked for but before it goes out. The 99 expected below shows
    // that the data is gathered at sending time.
    save(Config::DIAMOND, 99);
    settle();
    // Sending the first snapshot used up isNewBattle, so this second call adds no message.
    userAccountDataCenter().saveAllUserDataToServer();
    settle();

    const Record bag{{"relive", 13},
                     {"key", 14},
                     {"diamond", 99},
                     {"bebbled", 1},
                     {"brush", 2},
                     {"medicine2", 0},
                     {"rune", WireValue::List{15, 16}}};
    // no_star3 lists levels up to the current one with fewer than three stars: 1002 has 1, and
    // 1004, which has no saved result, counts as 0.
    const Record stage{{"cur_stage", 1004}, {"no_star3", Record{{"1002", 1}, {"1004", 0}}}};
    const Record data{
        {"nickname", "Vanil"}, {"cur_power", 11}, {"max_power", 12}, {"stage", stage}, {"bag", bag}};
    EXPECT_EQ(requests, (std::vector<Message>{{5, {1, "100001", data}}, {6, {4, "100001"}}}));

    ASSERT_EQ(saved(Config::friendInfo).size(), 1U);
    const FriendRecord& placeholder = saved(Config::friendInfo).front();
    // The placeholder is 1 to 12 levels ahead of the player's level 4, with two more stars than
    // the player's 7 for each level of lead. A lead of 5 gives level 9 and 17 stars.
    const int lead = placeholder.checkPoint - 4;
    EXPECT_TRUE(lead >= 1 && lead <= 12) << lead;
    EXPECT_EQ(placeholder.starCount, 7 + 2 * lead);
}

TEST_F(ServerInterfaceTest, OnWindowsNoConnectionIsMade) {
    restart({.platform = "windows"});
    ask(GETFRIEND);
    EXPECT_EQ(tips(), std::vector{"Connection to server fails"s});
    // The tip is the sole outcome: for a second no client connects and the callback stays silent.
    EXPECT_FALSE(server.runUntil(
        *this, [&] { return !server.clients.empty() || !codes.empty(); }, 1));
}

} // namespace
} // namespace quillmora
