#include "GameInstance.h"
#include "Startup.h"
#include "platform/audio/MixerOutput.h"
#include "platform/core/Engine.h"
#include "platform/host/Desktop.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Window.h"
#include "platform/storage/KeyValueStore.h"

#include <cstdlib>

namespace quillmora {
namespace {

/// For the tools that start the game and wait for it.
void announceWhenReady(bool& isAnnounced) {
    if (isAnnounced || !isGameReady())
        return;
    isAnnounced = true;
    logInfo("Quillmora is ready");
}

void play() {
    Environment outside = desktopEnvironment();
    // Opening the window takes as long as decoding the first screen's pictures, so the two go on at once.
    auto decoder = std::make_unique<PictureDecoder>();
    decoder->decodeAhead(GameInstance::firstPictures(outside.packagePath));
    Window window(screenShape(), std::move(decoder));
    const std::unique_ptr<AudioOutput> speaker = openMixerOutput();
    DesktopHost host;
    outside.renderer = &window.getRenderer();
    outside.audio = speaker.get();
    outside.host = &host;

    Engine engine(std::move(outside));
    // Opened outside the game's error handler, so that a save in use ends the program.
    keyValueStore();
    startGame();
    bool isAnnounced = false;
    window.run({.onEscape = [&host] { host.pressBack(); },
                .onFocusLost = [&host] { host.loseWindow(); },
                .onFrameShown = [&isAnnounced] { announceWhenReady(isAnnounced); },
                .wantsToQuit = [&host] { return host.wantsToQuit(); }});
}

} // namespace
} // namespace quillmora

int main() {
    try {
        quillmora::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Quillmora cannot run: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
