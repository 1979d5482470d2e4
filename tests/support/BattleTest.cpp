/*
 * Sets up a whole battle for a test and drives it turn by turn. The constructor prepares a level,
 * field() may add monsters to it, and enterBattle() hands a copy to the battle scene, so the level
 * must be complete by then. Moves go in as touches, and awaitTurn() then runs the game until the
 * next input and checks the board.
 */
#include "support/BattleTest.h"

#include "game/data/Tables.h"
#include "game/manager/Global.h"
#include "game/manager/RoleDataManager.h"
#include "game/view/battle/board/BoardViews.h"
#include "game/view/battle/panel/MovesPanel.h"
#include "game/view/battle/panel/ToolBarLayer.h"
#include "platform/storage/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillmora {
namespace {

constexpr int firstTestMonster = 9001;

// Chosen at compile time: WinParam gives "test.won", another type "test.lost".
template <class Param>
constexpr EventName<Param> resultShown{std::is_same_v<Param, WinParam> ? "test.won" : "test.lost"};

// Reports its parameter from the constructor, so the listeners must be in place before the battle
// ends.
template <class Param>
struct ResultScene : BaseScene {
    explicit ResultScene(const Param& param) { dipatchGlobalEvent(resultShown<Param>, param); }
};

} // namespace

// The level is a copy of row 1001, so the changes here leave the table itself alone.
BattleTest::BattleTest(HarnessOptions options)
    : BoardTest(std::move(options)), level(tollgateData().at(1001)) {
    level.moves = 20;
    level.generate = 10006;
    level.target = {{5, 999}};
    sceneManager().factory().add<ResultScene<WinParam>>(Scene::CollectedWin);
    sceneManager().factory().add<ResultScene<FailureParam>>(Scene::CollectedFailure);
}

void BattleTest::recruit(const std::vector<int>& ids) {
    for (const int id : ids)
        roleDataManager().addRole(id);
}

// Wraps the packaged script in a function, so that its own return fills rows, and appends the new
// monsters. With targetmonster at 0, two entries get the ids 9001 and 9002 and leave a goal of 2.
void BattleTest::field(const std::vector<std::string>& monsters) {
    const std::string module = "game/data/MonsterData.lua";
    std::stringstream packaged;
    packaged << std::ifstream(files().findAll(module).back()).rdbuf();

    std::string text = "local rows = (function()\n" + packaged.str() + "\nend)()\n";
    for (const std::string& fields : monsters) {
        level.monsterID.push_back(firstTestMonster + level.targetmonster++);
        text += fmt::format(
            "rows[{}] = {{ avatar = 'role_boss_002', immunity = 0, scale = 0.75, hpy = 200, {} }}\n",
            level.monsterID.back(), fields);
    }

    const std::string root = writablePath() + "src/";
    std::filesystem::create_directories(root + "game/data");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tables are loaded again.
    std::ofstream(root + module) << text << "return rows\n";
    loadUpdatableTables();
}

void BattleTest::enterBattle(const BoardRows& rows) {
    global().selChapterId = level.id;
    enter(Scene::Battle,
          {level.id, std::make_shared<TollgateRow>(level), std::make_shared<LevelMap>(mapOf(rows))});
    // The board belongs to the scene just entered, so the pointer and the listeners are set anew
    // for each battle.
    board = &parts().elementLayer;
    scene().addEventListener(resultShown<WinParam>, [this](const WinParam& param) { won = param; });
    scene().addEventListener(resultShown<FailureParam>, [this](const FailureParam& param) { lost = param; });
}

void BattleTest::start(const BoardRows& rows) {
    enterBattle(rows);
    awaitTurn();
}

void BattleTest::playLine(const Places& places) {
    trace(places);
    release();
    awaitTurn();
}

// The tap on the button selects the tool; a line of one cell then applies it.
void BattleTest::useTool(int tool, MapCell place) {
    tap(parts().clsToolBar.buttonOf(tool));
    playLine({place});
}

void BattleTest::awaitTurn() {
    // The input opens while a shuffled or thrown piece may still be on its way, and only then.
    if (!runUntil([this] { return battle().isReady() && !board->views.isAnyMoving(); }))
        throw Error("the battle did not come to its next turn");
    // A missing turn throws and ends the test, while these checks only record a failure and let it
    // go on.
    EXPECT_TRUE(board->isAtRest()) << "the input opened while pieces were still being removed or falling";
    EXPECT_EQ(board->findFault(), "");
    EXPECT_EQ(battle().control().getAttackLen(), 0);
}

Node& BattleTest::pauseButton() {
    return parts().movesUi.child("Button_1");
}

// Children that are not sprites give a null cast and are not counted.
int BattleTest::flyingPieces() {
    return static_cast<int>(std::ranges::count_if(scene().roleLayer.getChildren(), [](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->getPictureName().starts_with("battle/");
    }));
}

} // namespace quillmora
