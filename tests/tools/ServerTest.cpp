#include "game/const/ServerCode.h"
#include "game/view/dataCenter/FriendDataCenter.h"
#include "game/view/dataCenter/UserAccountDataCenter.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "support/GameTest.h"
#include "support/ServerProcess.h"

#include <filesystem>
#include <thread>

namespace quillmora {
namespace {

using Record = WireValue::Record;

class ServerTest : public testing::Test {
protected:
    void startServer() { server.emplace(folder.path() + "server.db"); }
    void SetUp() override { startServer(); }

    WireValue ask(const Message& request) const {
        return server->exchange(framesOf(request)).value().values.at(0);
    }
    WireValue accountOf(const std::string& device) const { return ask({3, {1, "", device, "hm"}})["userid"]; }

    TemporaryDirectory folder;
    std::optional<ServerProcess> server;
};

TEST_F(ServerTest, KeepsAccountsAndFriendsAcrossAKill) {
    const std::string injection = "x'); DROP TABLE accounts; --";
    const WireValue ann = accountOf("first");
    const WireValue bob = accountOf(injection);
    EXPECT_NE(ann, bob);
    EXPECT_EQ(ask({5, {2, bob, injection}}), WireValue(Record{{"type", 2}}));
    EXPECT_EQ(ask({6, {1, ann, bob}}), WireValue(Record{{"type", 1}}));

    startServer();
    EXPECT_EQ(accountOf("first"), ann);
    EXPECT_EQ(ask({6, {1, ann, bob}})["err"], 5);
    EXPECT_EQ(ask({6, {1, ann, "' OR 1 --"}})["err"], 7);
    EXPECT_EQ(ask({6, {4, "nil"}})["err"], 7);
    EXPECT_EQ(ask({6, {3, ann}})["friends"],
              WireValue(Record{{bob.text(20), Record{{"nickname", injection}}}}));
}

TEST_F(ServerTest, ABadMessageCostsOnlyItsOwnConnection) {
    Network sockets;
    TcpConnection stalled(sockets, TcpListener::loopback, server->port(),
                          {.onConnected = [&] { stalled.send("\x01"); }});
    sockets.wait(0.02);

    const WireValue ann = accountOf("first");
    for (const std::string& bytes :
         {framesOf(""), framesOf("\x03\xc1"), framesOf("\x03" + std::string(60'000, '\x91')),
          framesOf(std::string(1'000'000, '\x01')), framesOf(Message{3, {}}),
          framesOf(Message{3, {1, "", 5}}), framesOf(Message{9, {9, ann}}),
          framesOf(Message{5, {2, ann, std::string(999, 'x')}}), framesOf(Message{5, {1, ann, Record{}}})}) {
        EXPECT_FALSE(server->exchange(bytes));
        EXPECT_EQ(accountOf("first"), ann);
    }
}

/// One player's game on the server, with a save that lasts from one sitting to the next.
class Sitting : public GameHarness {
public:
    Sitting(const ServerProcess& server, const std::string& name, const TemporaryDirectory& home)
        : home(home) {
        routePort(serverCode().port, server.port());
        host().identifier = name;
        restartEngine();
        copyFolder(home.path(), writablePath());
        restart();
        enterBlankScene();
        settle();
    }

    ~Sitting() override {
        restartEngine();
        copyFolder(writablePath(), home.path());
        EXPECT_EQ(takeErrors(), std::vector<std::string>{});
    }

    /// In real time, because the server's is.
    void settle() {
        EXPECT_TRUE(runUntil([] {
            std::this_thread::sleep_for(std::chrono::duration<double>(stepSeconds));
            return serverinterface().isIdle();
        }));
        run(popInSeconds);
    }

    void chooseName(const std::string& name) {
        open(Dialog::Setting);
        press("Button_motify");
        type(std::string(9, '\b') + name + "\n");
        press("Button_sure");
        run(popInSeconds);
        press("Button_sucess");
        settle();
        press("closeButton");
    }

    void winFirstLevel(int stars) {
        sharedManager().saveData(1001, {.star = stars});
        sharedManager().saveData(Config::POINT, 1002);
        sharedManager().saveData(Config::Star, {.count = stars});
        userAccountDataCenter().isNewBattle = true;
        userAccountDataCenter().saveAllUserDataToServer();
        settle();
    }

    void showFriends() {
        FriendDataCenter::showFriends();
        settle();
    }

    void addFriend(const std::string& id) {
        showFriends();
        press("Button_2");
        run(popInSeconds);
        press("Button_2");
        type(id);
        press("Button_2");
        settle();
        press("Button_1");
        press("Button_1");
    }

    /// The rows of the two players, from the top.
    static std::string ranking() {
        std::string rows;
        for (int rank = 1; rank <= 7; ++rank) {
            const std::string row = fmt::format("ListView_1/row_{}/", rank);
            if (textAt(row + "Text_2") != "Unnamed players")
                rows += fmt::format("{} {} {}; ", textAt(row + "Text_2"), textAt(row + "Text_3"),
                                    textAt(row + "Text_4"));
        }
        return rows;
    }

private:
    static void copyFolder(const std::string& from, const std::string& to) {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(from, to, recursive | overwrite_existing);
    }

    const TemporaryDirectory& home;
};

TEST_F(ServerTest, TwoGamesAddEachOtherAndSeeEachOtherRanked) {
    const std::string expected = "羽毛笔 Article2Turn off 3; Vanil Article2Turn off 1; ";
    const TemporaryDirectory firstHome;
    const TemporaryDirectory secondHome;
    {
        Sitting first(*server, "first", firstHome);
        first.chooseName("Vanil");
        first.winFirstLevel(1);
    }
    {
        Sitting second(*server, "second", secondHome);
        second.winFirstLevel(3);
        second.chooseName("羽毛笔");
        second.addFriend("100001");
        second.showFriends();
        EXPECT_EQ(Sitting::ranking(), expected);
    }
    Sitting first(*server, "first", firstHome);
    first.addFriend("100002");
    first.showFriends();
    EXPECT_EQ(Sitting::ranking(), expected);
}

} // namespace
} // namespace quillmora
