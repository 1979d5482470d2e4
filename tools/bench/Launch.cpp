#include "bench/Benchmarks.h"
#include "playtest/monkey/Saves.h"
#include "support/ChildProcess.h"
#include "support/GameHarness.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace quillmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int launches = 11;
/// Long enough for the first screen's pictures to reach the graphics card, and short of the story's
/// second movement.
constexpr std::chrono::seconds settling{2};

/// A program from its start until it shows its first screen.
struct Launch {
    explicit Launch(const std::string& program) : child(program) {
        while (!child.readLine().ends_with("is ready")) {
        }
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    }

    Clock::time_point began = Clock::now();
    ChildProcess child;
    double milliseconds = 0;
};

void copySave(int levelsWon, const std::string& folder) {
    GameHarness game;
    Dice dice(1);
    makeUpSave(levelsWon, dice);
    game.restartEngine();
    std::filesystem::copy(game.writablePath(), folder);
}

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// The two programs take turns, so that a busy machine slows both alike. The game's memory is what it
/// holds once its first screen has settled, with the software graphics driver under Xvfb.
void launch(benchmark::State& state, int levelsWon) {
    if (!std::getenv("DISPLAY"))
        return state.SkipWithError("there is no display: run it under xvfb-run");
    const TemporaryDirectory home;
    if (levelsWon > 0)
        copySave(levelsWon, home.path() + "quillmora");
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::vector<double> bare;
    std::vector<double> game;
    std::vector<double> resident;
    for (int turn = 0; turn < launches; ++turn) {
        bare.push_back(Launch("quillmora-bare-window").milliseconds);
        const Launch played("quillmora");
        game.push_back(played.milliseconds);
        std::this_thread::sleep_for(settling);
        resident.push_back(mebibytesOf("VmRSS:", played.child.statusFile()));
    }
    state.counters["bare_ms"] = median(bare);
    state.counters["game_ms"] = median(game);
    state.counters["ratio"] = median(game) / median(bare);
    state.counters["MiB_resident"] = median(resident);
}

} // namespace

void addLaunchBenchmark() {
    addRun("launch/to_the_story", [](auto& state) { launch(state, 0); });
    addRun("launch/to_the_map", [](auto& state) { launch(state, 50); });
}

} // namespace quillmora
