/*
 * Registers benchmarks that play battles or drag the city map, and reports their frames as
 * counters. Each run has a BenchGame of its own, drops the frames spent on getting ready and
 * passes the rest to report(). Battles go through play(), which gathers frames while a
 * CarefulPlayer makes the moves.
 */
#include "bench/BenchGame.h"
#include "bench/Benchmarks.h"
#include "game/manager/Global.h"
#include "game/view/city/MapScroller.h"
#include "playtest/battle/CarefulPlayer.h"
#include "support/Boards.h"

namespace quillmora {
namespace {

using Frame = BenchGame::Frame;

// The member pointer picks the figure to sort by and to return. The frames are sorted in place,
// and there must be at least one. Of 200 frames, a share of 0.99 gives 0.99 * 199 = 197.01 and so
// index 197; a share of 1 gives the largest.
template <class Figure>
double quantile(std::vector<Frame>& frames, Figure Frame::*figure, double share) {
    std::ranges::sort(frames, {}, figure);
    return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1))].*figure;
}

// Takes the frames by value, because each quantile reorders them.
void report(benchmark::State& state, std::vector<Frame> frames) {
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = quantile(frames, &Frame::work, 0.5);
    state.counters["p99_ms"] = quantile(frames, &Frame::work, 0.99);
    state.counters["worst_ms"] = quantile(frames, &Frame::withUploads, 1);
    state.counters["worst_wall_ms"] = quantile(frames, &Frame::elapsed, 1);
    state.counters["draw_calls"] = quantile(frames, &Frame::drawCalls, 1);
}

/// A full board of two colours strewn with skill pieces, so that every line is long and sets off blasts.
BattleParam busiestBattle(int levelId) {
    // A copy of the level's row, so that the battle does not share the one in the table.
    auto level = std::make_shared<TollgateRow>(tollgateData().at(levelId));
    const BoardRows rows{"R R h R G G G", "R a R R G R G", "R R R v R R G", "G R R R R a R",
                         "G G h R R R R", "G R R R v R R", "R R a R R R h"};
    return {level->id, level, std::make_shared<LevelMap>(mapOf(rows))};
}

/// The frames from the first turn to the one before the result scene is built.
std::vector<Frame> play(BenchGame& game, const BattleParam& battle) {
    global().selChapterId = battle.levelId;
    const auto& scene = dynamic_cast<const BattleScene&>(game.enter(Scene::Battle, battle));
    if (!game.runUntil([&scene] { return scene.isReady(); }))
        throw Error("the battle does not begin");
    // Drops what came before the first turn, and what an earlier battle left after its last
    // interruption.
    game.takeFrames();
    std::vector<Frame> frames;
    CarefulPlayer player(game);
    // Frames are gathered at each interruption, and those after the last one are not returned.
    player.interruption = [&] {
        std::ranges::copy(game.takeFrames(), std::back_inserter(frames));
        return false;
    };
    player.playToEnd();
    return frames;
}

/// One battle for each `stride` levels, and the level whose frame needed the most draw calls.
void playSeries(benchmark::State& state, int stride, BattleParam (*battleOf)(int levelId)) {
    BenchGame game;
    std::vector<Frame> frames;
    // Below any real count, so that the first frame sets the level.
    int mostDrawCalls = -1;
    int worstLevel = 0;
    // Counting down makes sure that the last level is played: from 45 to 1 by 10 gives 45, 35, 25,
    // 15 and 5.
    for (int id = Config::LAST_POINT; id >= Config::FIRST_POINT; id -= stride) {
        for (const Frame& frame : play(game, battleOf(id))) {
            if (frame.drawCalls > mostDrawCalls)
                std::tie(mostDrawCalls, worstLevel) = std::pair{frame.drawCalls, id};
            frames.push_back(frame);
        }
    }
    report(state, frames);
    state.counters["worst_level"] = worstLevel;
}

/// Every sound, effect and letter is used for the first time, at the pace of real play.
void playFirst(benchmark::State& state) {
    BenchGame game;
    game.isPaced = true;
    BattleParam battle = busiestBattle(Config::LAST_POINT);
    // The battle points to its row, so a copy is changed and put in its place.
    TollgateRow shortened = *battle.tollgate;
    shortened.moves = 4;
    battle.tollgate = std::make_shared<TollgateRow>(shortened);
    report(state, play(game, battle));
}

void dragMap(benchmark::State& state) {
    BenchGame game;
    const auto& map = game.enter(Scene::City).uiLayer.child<MapScroller>("DiyScroll");
    game.run(3);
    game.takeFrames();
    const Vector2D low = stageSize().at({0.4, 0.2});
    const Vector2D high = stageSize().at({0.4, 0.8});
    for (const auto& [from, to] : {std::pair{low, high}, {high, low}}) {
        // Drags until one moves the map by half a unit or less, which is taken as its end.
        // Starting from 1 lets a map at position 0 pass the first test.
        for (double before = 1; std::abs(map.getInnerPosition() - before) > 0.5;) {
            before = map.getInnerPosition();
            game.drag(from, to, 30);
            game.run(1);
        }
    }
    report(state, game.takeFrames());
}

} // namespace

void addFrameBenchmarks() {
    addRun("frames/busiest_battle", [](auto& state) { playSeries(state, 10, busiestBattle); });
    // playSeries() takes a plain function pointer, so the inner lambda must capture nothing.
    addRun("frames/every_level",
           [](auto& state) { playSeries(state, 1, [](int id) { return BattleParam{id}; }); });
    addRun("frames/first_battle", playFirst);
    addRun("frames/map_drag", dragMap);
}

} // namespace quillmora
