/*
 * Times how long each screen and dialog takes to build, and samples resident memory while scenes
 * change over and over. The build benchmarks are registered from the paths that the scene and
 * dialog factories list, and each takes its parameter from paramOf and runs in a game of its own.
 * The memory run walks a fixed round of scenes with changing levels. The memory figures come from
 * a process's status file.
 */
#include "bench/BenchGame.h"
#include "bench/Benchmarks.h"
#include "game/const/Config.h"
#include "game/data/TollgateData.h"
#include "game/manager/Global.h"

#include <fstream>

namespace quillmora {
namespace {

constexpr int someLevel = 1060;

/// Empty for a screen whose default will do.
std::any paramOf(std::string_view path, int levelId = someLevel) {
    // Looked up on each call, whatever the path, so the level must be one that tollgateData() has.
    const BattleDialogParam inBattle{goalsOf(tollgateData().at(levelId)), levelId};
    const GateParam gate{.point = levelId, .num = 3, .lv = 5};
    const std::map<std::string_view, std::any> params{
        {Scene::Battle.path, BattleParam{levelId}},
        {Scene::CollectedWin.path, WinParam{levelId, 9000, {{Config::YELLOW_ID1, 5}}, 3}},
        {Scene::CollectedFailure.path, FailureParam{levelId}},
        {Dialog::Embattle.path, EmbattleParam{levelId}},
        {Dialog::tollgate.path, gate},
        {Dialog::tollgatestar.path, gate},
        {Dialog::outOfMoves.path, inBattle},
        {Dialog::giveUp.path, inBattle},
        {Dialog::buyToolItem.path, BuyToolItemParam{Config::TOOL_BOMB}}};
    // Set even for a path without a parameter, and before the caller builds the screen.
    global().selChapterId = levelId;
    return params.contains(path) ? params.at(path) : std::any();
}

/// The first build reads the screen's files and pictures; the repeats find them loaded.
void timeBuilding(benchmark::State& state, bool isDialog, std::string_view path) {
    BenchGame game;
    game.enterBlankScene();
    const std::any param = paramOf(path);
    const auto build = [&] {
        isDialog ? dialogManager().open(path, param) : sceneManager().changeScene(path, param, 0);
    };
    // Kept out of the loop, so that the cost of loading stands in a counter of its own and does
    // not raise the mean of the repeats.
    state.counters["first_wall_ms"] = game.timeWithFrame(build).elapsed;
    while (state.KeepRunning()) {
        // The screen built last gets its pop-in time before it is closed or replaced, and none of
        // this is timed.
        game.run(GameHarness::popInSeconds);
        if (isDialog)
            dialogManager().close(path);
        // The figure is in milliseconds and the benchmark takes seconds, so 250 becomes 0.25.
        state.SetIterationTime(game.timeWithFrame(build).withUploads / 1e3);
    }
    game.takeFrames();
}

/// A round is a level, with all that a player may visit between two of them.
void changeScenes(benchmark::State& state) {
    constexpr std::array round{Scene::City.path, Scene::Battle.path, Scene::CollectedWin.path,
                               Scene::Key.path, Scene::Pet.path};
    constexpr int rounds = 40;
    BenchGame game;
    for (int number = 1; number <= rounds; ++number) {
        for (const std::string_view path : round) {
            // The remainder is taken before the sum, so rounds 1, 2 and 3 use offsets 37, 74 and
            // 11 from the first level. As 37 and 100 share no factor, the 40 rounds visit 40
            // different offsets.
            sceneManager().changeScene(path, paramOf(path, Config::FIRST_POINT + number * 37 % 100), 0);
            game.run(2);
            game.render();
            game.takeFrames();
        }
        // With five scenes to a round, this samples after 50, 100, 150 and 200 changes.
        if (number % 10 == 0)
            state.counters[fmt::format("MiB_at_{:03}", number * round.size())] = mebibytesOf("VmRSS:");
    }
    // The peak is that of the whole process, so whatever ran before this benchmark counts too.
    state.counters["MiB_peak"] = mebibytesOf("VmHWM:");
}

void addBuildBenchmarks(bool isDialog, const std::vector<std::string_view>& paths) {
    for (const std::string_view path : paths) {
        const std::string name = fmt::format("build/{}", path.substr(path.rfind('.') + 1));
        benchmark::RegisterBenchmark(name.c_str(), timeBuilding, isDialog, path)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

// A process that has ended has none of the figures, and that is an error rather than a figure of 0.
double mebibytesOf(std::string_view figure, const std::string& statusFile) {
    // The file is read word by word: the name with its colon, then the number in kB. A file that
    // cannot be opened gives no words and ends at the error below.
    std::ifstream status(statusFile);
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == figure && status >> kibibytes)
            return kibibytes / 1024;
    throw Error("{} tells no {}", statusFile, figure);
}

void addMemoryBenchmark() {
    addRun("memory/200_scene_changes", changeScenes);
}

void addScreenBenchmarks() {
    const GameHarness game;
    addBuildBenchmarks(false, sceneManager().factory().paths());
    addBuildBenchmarks(true, dialogManager().factory().paths());
}

} // namespace quillmora
