/*
 * Plays the game on a made-up late save and records what each frame costs. step() and touch() both
 * go through timeWithFrame(), which runs the work, one step of the game, the drawing and the
 * renderer's preparation in that order. The figures pile up until takeFrames() hands them over.
 */
#include "bench/BenchGame.h"

#include "game/manager/RoleDataManager.h"
#include "game/manager/SharedManager.h"
#include "platform/audio/MixerOutput.h"
#include "platform/render/Renderer.h"
#include "platform/scene/TouchDispatcher.h"
#include "playtest/levels/Teams.h"
#include "playtest/monkey/Saves.h"

#include <ctime>
#include <thread>

namespace quillmora {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

BenchGame::BenchGame() : GameHarness({.width = Config::DATA_DESIGN_WIDTH}) {
    for (const int hero : teamFor(Config::LAST_POINT))
        roleDataManager().addRole(hero);
    // A fixed seed, so that the dice fall the same in each run.
    Dice dice(1);
    makeUpSave(Config::LAST_POINT - Config::FIRST_POINT, dice);
    sharedManager().saveData(Config::POWER, Config::Maximum_physical_limit);
    showTutorials(false);
    render();
    restart();
    // Must come before the mixer opens, as SDL looks up the driver's name when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer = openMixerOutput();
    environment().audio = mixer.get();
    // Drops the frames of the setup, and throws if it has logged an error.
    takeFrames();
}

BenchGame::~BenchGame() {
    // The mixer is destroyed after this body, so the environment must stop pointing at it first.
    environment().audio = &speaker();
}

void BenchGame::step(int count) {
    for (; count > 0; --count)
        timeWithFrame([] {});
}

void BenchGame::touch(TouchPhase phase, Vector2D point) {
    timeWithFrame([&] { touchDispatcher().handle(phase, point); });
}

BenchGame::Frame BenchGame::timeWithFrame(const Callback& work) {
    const double began = millisecondsOn(CLOCK_MONOTONIC);
    const double used = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    work();
    // Named in full, since a plain step() would come back here without end.
    GameHarness::step();
    drawStage(canvas);
    Frame frame{.work = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - used, .drawCalls = canvas.drawCalls()};
    environment().renderer->prepare(canvas);
    frame.withUploads = millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - used;
    frame.elapsed = millisecondsOn(CLOCK_MONOTONIC) - began;
    // At sixty steps a second, a frame of 6 ms sleeps about 10.7 ms. After a frame longer than its
    // step the time is negative and the sleep returns at once.
    if (isPaced)
        std::this_thread::sleep_for(std::chrono::duration<double>(stepSeconds - frame.elapsed / 1e3));
    return frames.emplace_back(frame);
}

std::vector<BenchGame::Frame> BenchGame::takeFrames() {
    if (const auto errors = takeErrors(); !errors.empty())
        throw Error("{}", errors.front());
    return std::exchange(frames, {});
}

} // namespace quillmora
