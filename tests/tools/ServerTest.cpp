/*
 * Runs the real server against hand-made messages and against whole games. The first tests send
 * single requests and look at the replies, also after a kill and after malformed input. The last
 * one plays two players in turn, each in a Sitting that brings its save from a home folder and
 * takes it back at the end, so that a player can return later with the same progress.
 */
#include "game/const/ServerCode.h"
#include "game/view/city/MapScroller.h"
#include "game/view/serverInterface/ServerInterface.h"
#include "platform/net/TcpListener.h"
#include "platform/storage/Files.h"
#include "platform/ui/Text.h"
#include "playtest/battle/CarefulPlayer.h"
#include "support/GameTest.h"
#include "support/ServerProcess.h"

#include <filesystem>
#include <thread>

namespace quillmora {
namespace {

using Record = WireValue::Record;

class ServerTest : public testing::Test {
protected:
    // Emplacing destroys the old process before it starts the new one, so a second call is a kill
    // and a restart on the same database file.
    void startServer() { server.emplace(folder.path() + "server.db"); }
    void SetUp() override { startServer(); }

    // For requests that must be answered: it throws when the server hangs up without a reply.
    WireValue ask(const Message& request) const {
        return server->exchange(framesOf(request)).value().values.at(0);
    }
    // Asking again with the same device gives the same account, which the tests use to see that
    // the server still works and remembers.
    WireValue accountOf(const std::string& device) const { return ask({3, {1, "", device, "hm"}})["userid"]; }

    // Declared before the server and so destroyed after it: the process is gone by the time its
    // database is removed.
    TemporaryDirectory folder;
    std::optional<ServerProcess> server;
};

TEST_F(ServerTest, KeepsAccountsAndFriendsAcrossAKill) {
    // Serves as a device and as a nickname. Its quotes and SQL must be stored and come back as
    // plain text.
    const std::string injection = "x'); DROP TABLE accounts; --";
    const WireValue ann = accountOf("first");
    const WireValue bob = accountOf(injection);
    EXPECT_NE(ann, bob);
    EXPECT_EQ(ask({5, {2, bob, injection}}), WireValue(Record{{"type", 2}}));
    EXPECT_EQ(ask({6, {1, ann, bob}}), WireValue(Record{{"type", 1}}));

    startServer();
    EXPECT_EQ(accountOf("first"), ann);
    // The friendship made before the kill is refused as a repeat, so it was already on disk when
    // the process died.
    EXPECT_EQ(ask({6, {1, ann, bob}})["err"], 5);
    EXPECT_EQ(ask({6, {1, ann, "' OR 1 --"}})["err"], 7);
    EXPECT_EQ(ask({6, {4, "nil"}})["err"], 7);
    EXPECT_EQ(ask({6, {3, ann}})["friends"],
              WireValue(Record{{bob.text(20), Record{{"nickname", injection}}}}));
}

TEST_F(ServerTest, ABadMessageCostsOnlyItsOwnConnection) {
    Network sockets;
    // Sends a single byte and then stays open for the whole test, so every exchange below also
    // shows that one unfinished message does not hold up the others.
    TcpConnection stalled(sockets, TcpListener::loopback, server->port(),
                          {.onConnected = [&] { stalled.send("\x01"); }});
    sockets.wait(0.02);

    const WireValue ann = accountOf("first");
    // The list goes from an empty body and a million bytes to well-formed messages with missing
    // values, a number in place of the device, and a nickname 999 characters long. For each, the
    // server must hang up without a reply and still know the account.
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
    // The port and the player's name are set before the engine restarts, and the save is copied in
    // before the game itself starts, so that the game begins with all of them in place.
    Sitting(const ServerProcess& server, const std::string& name, const TemporaryDirectory& home)
        : home(home) {
        routePort(serverCode().port, server.port());
        host().identifier = name;
        restartEngine();
        copyFolder(home.path(), writablePath());
        writeFile(writablePath() + "src/sdk/DPayCenter.lua", "return { isFriends = true }");
        showTutorials(false);
        restart();
        enter(Scene::City);
        settle();
    }

    // Copies the save home for the next sitting of the same player. An error logged and not yet
    // taken fails the test here.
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
        pressOnMap("Button_1");
        run(popInSeconds);
        press("Button_motify");
        // The backspaces clear an old name of up to nine characters.
        type(std::string(9, '\b') + name + "\n");
        press("Button_sure");
        run(popInSeconds);
        press("Button_sucess");
        settle();
        press("closeButton");
    }

    /// Plays the current level from its button on the map, and gives back the stars won.
    int winLevel() {
        // The saved point counts from FIRST_POINT, while the buttons count from 0.
        const int index = sharedManager().readData(Config::POINT) - Config::FIRST_POINT;
        tap(scene().uiLayer.child<MapScroller>("DiyScroll").getAllButton().at(index).btn.child("Button_1"));
        run(2);
        press("Node_btn/Button_1");
        EXPECT_TRUE(runUntil([] { return isOn(Scene::Battle); }));
        const BattleResult result = CarefulPlayer(*this).playToEnd();
        EXPECT_TRUE(result.isWon());
        run(2);
        settle();
        enter(Scene::City);
        run(5);
        // A dialog may open on the return to the map. Left open, it would be in the way of the
        // next press there.
        if (DialogBase* offer = dialogManager().topDialog())
            offer->close();
        return result.stars;
    }

    void showFriends() {
        pressOnMap("Button_3");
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
        for (const Node* row : dialog().child("ListView_1").getChildren()) {
            const auto text = [row](const char* name) { return row->child<Text>(name).getString(); };
            // Rows of players without a name are passed over, in either language.
            if (text("Text_2") != "Unnamed players" && text("Text_2") != "未命名玩家")
                rows += fmt::format("{} {} {}; ", text("Text_2"), text("Text_3"), text("Text_4"));
        }
        return rows;
    }

private:
    void pressOnMap(const std::string& button) {
        tap(scene().uiLayer.child("menus/node_leftBtn_base.csb/" + button));
    }

    // Replaces files of the same name. Files found only in the target stay.
    static void copyFolder(const std::string& from, const std::string& to) {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(from, to, recursive | overwrite_existing);
    }

    const TemporaryDirectory& home;
};

TEST_F(ServerTest, TwoGamesAddEachOtherAndSeeEachOtherRanked) {
    std::string expected;
    const TemporaryDirectory firstHome;
    const TemporaryDirectory secondHome;
    {
        Sitting first(*server, "first", firstHome);
        first.chooseName("Vanil");
        expected = fmt::format("Vanil Article2Turn off {}; ", first.winLevel());
    }
    {
        Sitting second(*server, "second", secondHome);
        int stars = second.winLevel();
        stars += second.winLevel();
        // The second player has won two levels against one and is expected on top, with the stars
        // of both levels added up.
        expected = fmt::format("羽毛笔 Article3Turn off {}; {}", stars, expected);
        second.chooseName("羽毛笔");
        second.addFriend("100001");
        second.showFriends();
        EXPECT_EQ(Sitting::ranking(), expected);
    }
    // The same name and home bring back the first player, whose friend list must now give the same
    // ranking from the other side.
    Sitting first(*server, "first", firstHome);
    first.addFriend("100002");
    first.showFriends();
    EXPECT_EQ(Sitting::ranking(), expected);
}

} // namespace
} // namespace quillmora
