/*
 * Drives the game through its console as an outside client would: over a loopback connection, with
 * one command to a line and one line of JSON for each reply. The fixture connects, `command` sends
 * a text and waits for the answer, and the tests compare that answer with the save, the scene and
 * the tables inside the same process. Globals set by one command remain for later ones, which some
 * tests rely on.
 */
#include "GameMgr.h"

#include "game/data/GoodsData.h"
#include "game/data/LevelMap.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace quillmora {
namespace {

using nlohmann::json;

class GameMgrTest : public GameTest {
protected:
    GameMgrTest() {
        // A port of 0 means that nothing listens yet, as after start-up without
        // QUILLMORA_DEVELOPMENT. Where start-up has already opened the console, Init is not called
        // again.
        if (gameMgr().port() == 0)
            gameMgr().Init();
        client.emplace(
            network(), TcpListener::loopback, gameMgr().port(),
            TcpConnection::Handlers{.onConnected = [this] { isConnected = true; },
                                    .onData = [this](std::string_view bytes) { unread += bytes; }});
        EXPECT_TRUE(runUntil([this] { return isConnected; }));
    }

    // Bytes gather in `unread`, since one read may bring part of a reply or two at once. If no
    // newline comes, npos + 1 wraps to 0, the line is empty and json::parse throws.
    json nextReply() {
        EXPECT_TRUE(runUntil([this] { return unread.find('\n') != std::string::npos; }, 600));
        const std::string line = unread.substr(0, unread.find('\n') + 1);
        unread.erase(0, line.size());
        return json::parse(line);
    }

    json command(const std::string& text) {
        client->send("run " + text + "\r\n");
        return nextReply();
    }

    std::optional<TcpConnection> client;
    bool isConnected = false;
    std::string unread;
};

using ConsoleStartTest = GameTest;

TEST_F(ConsoleStartTest, OnlyADevelopmentBuildListens) {
#ifdef QUILLMORA_DEVELOPMENT
    EXPECT_NE(gameMgr().port(), 0);
#else
    EXPECT_EQ(gameMgr().port(), 0);
#endif
}

TEST_F(GameMgrTest, ReadsAndChangesTheSave) {
    EXPECT_EQ(command("save('diamond', 77) save('items', {['65'] = 4}) kept = read('diamond')"), nullptr);
    EXPECT_EQ(saved(Config::Storage), (ItemCounts{{65, 4}}));
    // An expression is answered with its value, while statements without a return answer null.
    // Item ids come back as text keys, because JSON has no others.
    EXPECT_EQ(command("{kept + 0.5, read('items'), '名'}"), json::parse(R"([77.5, {"65": 4}, "名"])"));
    EXPECT_EQ(command("save('items', {}) save('friendInfo', {})"), nullptr);
    EXPECT_TRUE(saved(Config::Storage).empty());
}

TEST_F(GameMgrTest, OpensScreensFindsTheirNodesAndTouchesThem) {
    command(
        "changeScene('game.view.scene.LoginScene') open('game.view.comm.AlertDialog', {okText = 'Fine'})");
    run(popInSeconds);
    EXPECT_EQ(command("{scene(), dialog()}"), json::array({"game.view.scene.LoginScene", "AlertDialog"}));

    // Leaves the node in the global `b`, from which the touches below take their place: half the
    // width and height are added to hit its middle.
    const json button =
        command("for _, n in ipairs(nodes()) do if n.text == 'Fine' then b = n return n end end");
    EXPECT_TRUE(button["path"].get<std::string>().ends_with("/Button_1")) << button;
    command("for _, phase in ipairs{'began', 'ended'} do touch(phase, b.x + b.w / 2, b.y + b.h / 2) end");
    run(0.2);
    EXPECT_EQ(command("dialog()"), "");

    render();
    command("screenshot('" + writablePath() + "shot.png')");
    EXPECT_TRUE(std::filesystem::exists(writablePath() + "shot.png"));
}

TEST_F(GameMgrTest, EveryScreenOpensWithAndWithoutAParameter) {
    // The table mixes fields meant for different screens, and each screen gets it whole. A screen
    // must therefore put up with fields it does not use as well as with no parameter.
    for (const char* param :
         {"nil", "{levelId = 1011, roleID = 1041, index = 67, getGoods = {['6'] = 2}, isTween = false}"}) {
        for (const std::string_view path : sceneManager().factory().paths()) {
            EXPECT_EQ(command(fmt::format("changeScene('{}', {})", path, param)), nullptr) << path;
            run(3);
        }
        for (const std::string_view path : dialogManager().factory().paths()) {
            enterBlankScene();
            EXPECT_EQ(command(fmt::format("open('{}', {})", path, param)), nullptr) << path;
            run(1);
            EXPECT_TRUE(dialogManager().isOpen(path)) << path;
        }
    }
}

TEST_F(GameMgrTest, AParametersFieldsReachTheScreen) {
    command("changeScene('game.view.scene.CollectedWinScene', "
            "{starNum = 1, winData = {tollgate = {id = 1002}, getGoods = {['114'] = 30}}})");
    run(8);
    EXPECT_EQ(saved(Config::YELLOW), 30);

    // The level comes from the nested table: chapter 1020 is selected, and the board starts with
    // that level's moves.
    command("changeScene('game.view.scene.BattleScene', {tollgate = {id = 1020}})");
    EXPECT_EQ(global().selChapterId, 1020);
    EXPECT_EQ(command("board().moves"), tollgateData().at(1020).moves);

    command("changeScene('game.view.scene.LoadScene')");
    EXPECT_TRUE(runUntil([] { return isOn(Scene::Drama); }));
}

TEST_F(GameMgrTest, StartsABattleAndShowsEnoughOfTheBoardToPlayIt) {
    save(Config::POINT, 1020);
    EXPECT_EQ(command("battle(1001) return board().ready"), false);
    run(10);
    const json board = command("board()");
    EXPECT_EQ(board["ready"], true);
    EXPECT_EQ(board["stars"], 0);
    ASSERT_EQ(board["cells"].size(), 56U);

    const auto& guide = levelMap(tollgateData().at(1001).mapID).guide.front();
    Vector2D finger;
    for (const MapCell& place : guide) {
        // Cells are listed from y 8 down to 1, seven to a row, with x from 2 to 8. So (2, 8) is
        // cell 0, and (4, 5) is (8 - 5) * 7 + 4 - 2 = 23.
        const json& cell = board["cells"][(8 - place.y) * 7 + place.x - 2];
        EXPECT_EQ((MapCell{cell["x"], cell["y"]}), place);
        EXPECT_EQ(cell["type"], goodsData().at(cell["widgetID"].get<int>()).type);
        finger = Vector2D{cell["px"].get<double>(), cell["py"].get<double>()};
        // The guide's first place begins the drag and the others extend it; `finger` keeps the
        // last position for the lift.
        touch(&place == guide.data() ? TouchPhase::began : TouchPhase::moved, finger);
    }
    touch(TouchPhase::ended, finger);
    EXPECT_EQ(command("{board().ready, board().moves}"), json::array({false, board["moves"].get<int>() - 1}));
}

TEST_F(GameMgrTest, AFailureIsAnsweredAndLoggedAndTheGameGoesOn) {
    EXPECT_TRUE(command("not lua!").contains("error"));
    EXPECT_TRUE(takeErrors().at(0).starts_with("Invalid CMD! not lua!"));
    // These fail in different ways: library calls that are closed off, an endless loop, a table
    // that contains itself, unknown names, wrong values and missing arguments. Each must give an
    // error reply and exactly one logged error.
    for (const char* text :
         {"io.open('x')", "os.exit()", "require('x')", "dofile('x')", "load('')", "error({})",
          "while true do end", "t = {} t.t = t return t", "read('nothing')", "save('diamond', 'x')",
          "touch('began')", "open('game.view.messagebox.GameScore')",
          "open('game.view.pet.DrowthDialog', {id = 7})", "battle(7)", "board()"}) {
        EXPECT_TRUE(command(text).contains("error")) << text;
        EXPECT_EQ(takeErrors().size(), 1U) << text;
    }
    EXPECT_EQ(command("1 + 1"), 2);
    // The failed calls must leave nothing behind in the scene either.
    EXPECT_TRUE(scene().pLayer.getChildren().empty());
}

TEST_F(GameMgrTest, OfTwoCommandsInOneFrameOnlyTheSecondRuns) {
    // Both lines go out in one send so that they arrive together. That `first` is still nil shows
    // that the first command was refused, not merely answered late.
    client->send("run first = true\nrun first == nil\n");
    EXPECT_TRUE(nextReply().contains("error"));
    EXPECT_EQ(nextReply(), true);
}

} // namespace
} // namespace quillmora
