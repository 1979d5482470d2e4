#include "bench/Benchmarks.h"
#include "playtest/monkey/Saves.h"
#include "support/ChildProcess.h"
#include "support/GameHarness.h"

#include <chrono>
#include <filesystem>

namespace quillmora {
namespace {

constexpr int launches = 11;

double millisecondsToReady(const std::string& program) {
    const auto began = std::chrono::steady_clock::now();
    ChildProcess child(program);
    while (!child.readLine().ends_with("is ready")) {
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void copySave(int levelsWon, const std::string& folder) {
    GameHarness game;
    Dice dice(1);
    makeUpSave(levelsWon, dice);
    game.restartEngine();
    std::filesystem::copy(game.writablePath(), folder);
}

/// The two programs take turns, so that a busy machine slows both alike.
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
    for (int turn = 0; turn < launches; ++turn) {
        bare.push_back(millisecondsToReady("quillmora-bare-window"));
        game.push_back(millisecondsToReady("quillmora"));
    }
    std::ranges::sort(bare);
    std::ranges::sort(game);
    state.counters["bare_ms"] = bare[launches / 2];
    state.counters["game_ms"] = game[launches / 2];
    state.counters["ratio"] = game[launches / 2] / bare[launches / 2];
}

} // namespace

void addLaunchBenchmark() {
    addRun("launch/to_the_story", [](auto& state) { launch(state, 0); });
    addRun("launch/to_the_map", [](auto& state) { launch(state, 50); });
}

} // namespace quillmora
