/*
 * Plays the story as numbered armature movements with their music and sounds. The constructor
 * starts the first, and nextIndex names the one to come. A tap, or the timer started by a
 * movement's end mark, leads to playNext; after the last end mark isEnd makes taps idle and the
 * timer opens the city.
 */
#include "game/view/scene/DramaScene.h"

#include "game/const/Sound.h"
#include "game/extern/NodeEx.h"
#include "game/manager/Global.h"
#include "game/manager/SceneManager.h"
#include "game/util/Display.h"

namespace quillmora {
namespace {

/// Seconds from a movement's end mark to the next movement.
constexpr double WAITMAX = 2;
constexpr int panelSounds = 9;
// Panels 2 to 6 play to one piece of music and those from 7 on to another; the first has the piece
// started in the constructor.
constexpr int firstPanelOfLastMusic = 7;
/// Its sound goes with something that happens well into the movement.
constexpr int panelWithLateSound = 5;
constexpr double lateSoundDelay = 2;

std::string soundOf(int panel) {
    return fmt::format("audio/sound_manhua{}.mp3", panel);
}

} // namespace

DramaScene::DramaScene()
    : story(addToGameLayer(display::createArmature("drama/Gushidonghua", "Animation1"))) {
    for (int panel = 1; panel <= panelSounds; ++panel)
        audio().preloadSound(soundOf(panel));
    playMusic(Sound::MUSIC_MANHUAF);
    handle = audio().playSound(Sound::SOUND_MANHUA1);

    story.setPosition({offSetX(), 0});
    story.onFrameEvent([this](const std::string& event) {
        if (event == "end")
            onEndMark();
    });
    setTouchHandler(uiLayer, {}, {}, [this](Vector2D) { playNext(); });
}

void DramaScene::onExit() {
    display::removeArmature(story.fullPath());
}

void DramaScene::onEndMark() {
    // playNext has already moved nextIndex on: with 9 movements it is 10 while the ninth plays, so
    // that one's end mark finishes the story.
    isEnd = nextIndex > story.movementCount();
    const auto goOn = [this] {
        if (isEnd)
            sceneManager().changeScene(Scene::City, {}, SceneManager::fade);
        else
            playNext();
    };
    waiting.stop();
    waiting = performWithDelay(goOn, WAITMAX);
}

void DramaScene::playNext() {
    if (isEnd)
        return;
    // A tap during the last movement gets this far: it cuts the sound short but lets the movement
    // run to its end mark.
    audio().stopSound(handle);
    if (nextIndex > story.movementCount())
        return;

    const int panel = nextIndex++;
    // After a tap between end mark and timer, the timer would otherwise advance once more and skip
    // a panel.
    waiting.stop();
    story.play(fmt::format("Animation{}", panel));
    audio().keepMusic(panel < firstPanelOfLastMusic ? Sound::MUSIC_MANHUAS : Sound::MUSIC_MANHUAT);
    playPanelSound(panel);
}

void DramaScene::playPanelSound(int panel) {
    const auto play = [this, panel] { handle = audio().playSound(soundOf(panel)); };
    // Leaving panel 5 within its two seconds would otherwise let its sound start over the next
    // panel.
    lateSound.stop();
    if (panel == panelWithLateSound)
        lateSound = performWithDelay(play, lateSoundDelay);
    else
        play();
}

} // namespace quillmora
