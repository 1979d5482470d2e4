/*
 * Starts the real game against a scripted server on this machine and checks what the load scene
 * fetches, stores and applies before the drama scene opens. A test fills the table of served
 * files, then launches; the server notes each path asked for and what the progress bar shows at
 * that moment. Stored files and the applied version outlive a launch, so a second launch in the
 * same test shows what the first one left behind.
 */
#include "Startup.h"
#include "game/const/Sound.h"
#include "game/data/LevelMap.h"
#include "game/manager/HotUpdate.h"
#include "game/manager/UpdateManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/host/HostInbox.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "sdk/DPayCenter.h"
#include "support/Fixture.h"
#include "support/GameHarness.h"
#include "support/ScriptedPeer.h"

#include <filesystem>

namespace quillmora {
namespace {

using Texts = std::vector<std::string>;

// Versions 1 and 3 are due, with 3 + 2 = 5 files. Version 2 is missing and 4 lies beyond now, so
// its file must not be fetched.
constexpr const char* fiveFiles = R"(return { now = 3,
    ["1"] = { version = "1.0.1", res = { "res/a", "res/deep/b", "res/c d" } },
    ["3"] = { version = "1.0.3", res = { "src/d", "e" } },
    ["4"] = { version = "1.0.4", res = { "res/too new" } } })";

class LoadSceneTest : public EngineTest {
protected:
    LoadSceneTest() {
        routePort(HotUpdate::port, server.port());
        // A request may arrive in pieces, so nothing is answered before the blank line that ends
        // its header. From "GET /qav/res/a HTTP/1.1" the second word is taken and its prefix cut,
        // which leaves "res/a". Paths stay as they were sent, hence the key "res/c%20d" in the
        // served files.
        server.script = [this](ScriptedPeer::Client& client) {
            if (client.received.ends_with("\r\n\r\n"))
                serve(client, split(client.received, " ").at(1).substr(std::string_view("/qav/").size()));
        };
    }

    void serve(ScriptedPeer::Client& client, const std::string& path) {
        asked.push_back(path);
        noteBar();
        if (!served.contains(path))
            return client.send("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno");
        // The comparison adds 1 to the length for the cut file: "D" is announced as two bytes, one
        // is sent, and the connection closes.
        client.send(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n",
                                served[path].size() + (path == cutShort)));
        client.send(served[path]);
        if (path == cutShort)
            client.hangUp();
    }

    // Nothing is noted while the bar is hidden, as during the request for the version file, so
    // five files give five entries and not six.
    void noteBar() {
        const Node& bar = GameHarness::scene().gLayer.getChildren().at(0)->child("imgBar");
        if (bar.isShowing())
            shown.push_back(fmt::format("{} {}%", bar.child<Text>("Text").getString(),
                                        bar.child<LoadingBar>("LoadingBar").getPercent()));
    }

    /// Serves one update of these files.
    void offer(const std::map<std::string, std::string>& update) {
        served = update;
        std::string list;
        for (const auto& [path, content] : update)
            list += fmt::format("[[{}]],", path);
        // Added after the loop, so that the list does not name the version file itself.
        served["VER_CFG.lua"] = "return { now = 1, { version = '1.1', res = {" + list + "} } }";
    }

    void offerFiveFiles() {
        served = {{"VER_CFG.lua", fiveFiles}, {"res/a", "A"}, {"res/deep/b", "B"},
                  {"res/c%20d", "C"},         {"src/d", "D"}, {"e", "E"}};
    }

    /// Gives back the seconds of game time that the start took.
    double launch() {
        asked.clear();
        shown.clear();
        // The clock starts again at zero with the engine, so the time read at the end is the
        // length of this start alone.
        restartEngine();
        startGame();
        EXPECT_TRUE(server.runUntil(*this, [] { return GameHarness::isOn(Scene::Drama); }));
        EXPECT_FALSE(isStored("VER_CFG.lua"));
        return scheduler().now();
    }

    bool isStored(const std::string& path) const { return std::filesystem::exists(writablePath() + path); }
    static std::optional<std::string> applied() { return keyValueStore().getString("old_version"); }
    static std::string packaged(const std::string& path) {
        return readFile(environment().packagePath + path);
    }

    ScriptedPeer server;
    std::map<std::string, std::string> served;
    /// The connection ends one byte before this file does.
    std::string cutShort;
    Texts asked;
    Texts shown;
};

TEST_F(LoadSceneTest, TheBarCountsTheFilesAndAnAppliedUpdateIsNotFetchedAgain) {
    offerFiveFiles();
    launch();
    EXPECT_EQ(shown, (Texts{"1/5 20%", "2/5 40%", "3/5 60%", "4/5 80%", "5/5 100%"}));
    EXPECT_EQ(readFile(writablePath() + "res/c d"), "C");
    EXPECT_EQ(applied(), "3_1.0.3");

    launch();
    EXPECT_EQ(asked, Texts{"VER_CFG.lua"});
    EXPECT_EQ(device().version, "1.0.3");
}

TEST_F(LoadSceneTest, AFileThatBreaksOffStopsTheUpdateAndAllAreFetchedAgain) {
    offerFiveFiles();
    cutShort = "src/d";
    launch();
    EXPECT_TRUE(isStored("res/c d"));
    // The files come in the order of the list: the three before the broken one are on disk, and
    // the one after it was not stored.
    EXPECT_FALSE(isStored("src/d") || isStored("e"));
    EXPECT_EQ(applied(), std::nullopt);
    EXPECT_EQ(device().version, "1.0.0");

    cutShort.clear();
    launch();
    // The version file and all five others: files left by the broken attempt are not counted as
    // done.
    EXPECT_EQ(asked.size(), 6U);
}

TEST_F(LoadSceneTest, ReplacedTablesMapsAndPicturesTakeEffectInTheSameLaunch) {
    const std::string sounds = packaged("src/game/data/SoundData.lua");
    // The new table runs the packaged one and changes a single key, so the other sounds keep their
    // names.
    offer({{"src/game/data/SoundData.lua",
            "local t = (function() " + sounds + " end)() t.SOUND_KEY = 'new.mp3' return t"},
           {"src/sdk/DPayCenter.lua", "return { isFriends = true }"},
           {"src/game/map/map1001.lua", packaged("src/game/map/map1009.lua")},
           {"res/ui/picture/logo.png", packaged("res/icon.png")}});
    launch();
    EXPECT_EQ(Sound::SOUND_KEY.text(), "new.mp3");
    EXPECT_TRUE(dPayCenter().isFriends);
    // The update's table holds isFriends alone, so this value shows that it is laid over the
    // packaged settings and does not replace them.
    EXPECT_EQ(dPayCenter().platform, "qorv");
    EXPECT_EQ(levelMap("map1001").pieces, levelMap("map1009").pieces);
    EXPECT_EQ(Sprite("ui/picture/logo.png").getContentSize().width,
              Sprite("icon.png").getContentSize().width);
}

TEST_F(LoadSceneTest, ABadUpdateCannotStopTheGameFromStarting) {
    offer({{"src/game/data/SoundData.lua", "os.exit()"},
           {"src/sdk/DPayCenter.lua", "return { isFriends = 'yes' }"},
           {"res/ui01.plist", "nonsense"},
           {"res/ui02.png", "nonsense"},
           {"res/LoadScene.csb", "Node\n"}});
    launch();
    EXPECT_GE(takeErrors().size(), 3U);
    EXPECT_EQ(Sound::SOUND_KEY.text(), "audio/sound_key.mp3");
    EXPECT_FALSE(dPayCenter().isFriends);

    // No server can be reached on port 0, so this launch has to start with what the first one left
    // behind.
    routePort(HotUpdate::port, 0);
    launch();
    EXPECT_GE(takeErrors().size(), 4U);
}

TEST_F(LoadSceneTest, AMalformedVersionFileMeansNoUpdate) {
    offerFiveFiles();
    // The texts range from no Lua at all, through a loop without end, to a list with one entry
    // that is no path. That single entry voids the whole list, so res/a is not asked for either.
    for (const char* text :
         {"<html>", "while true do end", "return { now = 'x' }", "return { now = 2000000000 }",
          "return { now = 1, { version = 'v', res = { 'res/a', {} } } }"}) {
        served["VER_CFG.lua"] = text;
        launch();
        EXPECT_EQ(asked, Texts{"VER_CFG.lua"}) << text;
        EXPECT_EQ(applied(), std::nullopt);
    }
}

TEST_F(LoadSceneTest, APathThatLeavesTheFolderOrHitsTheSaveIsNotAskedFor) {
    for (const char* path :
         {"../out", "res/../../out", "/tmp/out", "", "save.db", "./save.db", "save.db-wal", "device-id"}) {
        // The path is the update's one file, so a lone request for the version file shows that it
        // was refused before any download.
        offer({{path, "x"}});
        launch();
        EXPECT_EQ(asked, Texts{"VER_CFG.lua"}) << path;
        EXPECT_EQ(applied(), std::nullopt);
    }
}

TEST_F(LoadSceneTest, AnOversizedFileIsNotStored) {
    offer({{"res/huge", std::string(UpdateManager::largestFile + 1, 'x')}});
    EXPECT_LT(launch(), 20);
    EXPECT_FALSE(isStored("res/huge"));
}

TEST_F(LoadSceneTest, ASilentServerCostsFiveSecondsAndARefusalOneStep) {
    server.script = {};
    EXPECT_NEAR(launch(), 5, 0.1);
    // The temporary peer is gone at the end of this statement, so its port has no listener and the
    // connection is refused.
    routePort(HotUpdate::port, ScriptedPeer().port());
    EXPECT_NEAR(launch(), stepSeconds, 1e-9);
}

TEST_F(LoadSceneTest, TheBackKeyIsAnsweredDuringAnUpdate) {
    // A silent server keeps the load scene open for five seconds, long enough for the key and the
    // dialog's opening.
    server.script = {};
    restartEngine();
    startGame();
    run(1);
    hostInbox().post(HostInbox::eventFunction, "exits_Quillmora_desktop");
    run(GameHarness::popInSeconds);
    EXPECT_TRUE(GameHarness::isOn(Scene::Load));
    EXPECT_TRUE(GameHarness::isOpen(Dialog::GameExit));
    EXPECT_TRUE(server.runUntil(*this, [] { return GameHarness::isOn(Scene::Drama); }));
}

TEST_F(LoadSceneTest, ASheetThatTheBackKeyLoadedBeforeTheUpdateReplacedItIsReadAgain) {
    offer({{"res/ui01.png", packaged("res/icon.png")}});
    restartEngine();
    startGame();
    // Posted before the first step, so the exit dialog loads its sheet while the old picture is
    // still in place. The sheet is then replaced by the icon, and the arrow's texture must have
    // the icon's size.
    hostInbox().post(HostInbox::eventFunction, "exits_Quillmora_desktop");
    EXPECT_TRUE(server.runUntil(*this, [] { return GameHarness::isOn(Scene::Drama); }));

    EXPECT_TRUE(isStored("res/ui01.png"));
    EXPECT_EQ(textureCache().frame("ui/arrow.png").texture->getSize(),
              textureCache().frame("icon.png").texture->getSize());
}

TEST_F(LoadSceneTest, UpdatesOlderThanThePackageAreThrownAway) {
    // The number before the underscore, -1, marks the stored update as older than the package, and
    // the whole res folder goes with it.
    keyValueStore().setString("old_version", "-1_0.9");
    writeFile(writablePath() + "res/stale", "x");
    launch();
    EXPECT_FALSE(isStored("res"));
    EXPECT_EQ(device().version, "1.0.0");
}

} // namespace
} // namespace quillmora
