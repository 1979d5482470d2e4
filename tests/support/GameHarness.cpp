/*
 * Brings the whole game up on the engine harness and reads it back through the live scene and the
 * dialogs. Construction and every kind of restart end in `start()`, which steps until a playable
 * scene runs, so callers find a scene to work on. State that must outlast a restart, such as the
 * hidden tutorials, lies as files in the writable folder.
 */
#include "support/GameHarness.h"

#include "Startup.h"
#include "game/view/base/MaskLayer.h"
#include "platform/host/Desktop.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <filesystem>

namespace quillmora {
namespace {

constexpr SceneName<> blankScene{"test.BlankScene"};

} // namespace

GameHarness::GameHarness(HarnessOptions options) : Harness(std::move(options)) {
    start();
}

void GameHarness::restart() {
    restartEngine();
    start();
}

void GameHarness::restart(HarnessOptions newOptions) {
    restartEngine(std::move(newOptions));
    start();
}

void GameHarness::restartAfterKill() {
    const TemporaryDirectory onDisk;
    // The copy is made while the engine still runs. What the engine writes as it ends goes to the
    // folder that is wiped next, and so is lost, as in a kill.
    std::filesystem::copy(writablePath(), onDisk.path(), std::filesystem::copy_options::recursive);
    restartAfterKill(onDisk.path());
}

void GameHarness::restartAfterKill(const std::string& leftBehind) {
    namespace fs = std::filesystem;
    // The swap of folders needs the gap between two engines: the old one can write nothing more
    // after the wipe, and the new one finds the copied files from its first read.
    restartEngineAfter([&] {
        fs::remove_all(writablePath());
        fs::copy(leftBehind, writablePath(), fs::copy_options::recursive);
    });
    start();
}

void GameHarness::start() {
    sceneManager().factory().add<BaseScene>(blankScene);
    startGame();
    // Stops at whichever of the three scenes runs first. If none does within the default 30
    // seconds of game time, the last logged line goes into the error.
    if (!runUntil([] { return isOn(Scene::Drama) || isOn(Scene::City) || isOn(Scene::Key); }))
        throw Error("the game did not start: {}", logLines().empty() ? "" : logLines().back());
}

void GameHarness::showTutorials(bool areShown) {
    // Empty scripts, put where an update would put its own, hide the package's.
    const std::string folder = "game/event";
    const std::string updated = fmt::format("{}src/{}/", writablePath(), folder);
    // Clearing the folder is all that showing the tutorials takes. For hiding them it also removes
    // earlier empty scripts before the search below.
    removeDirectory(updated);
    if (areShown)
        return;
    // The last match is taken as the package's own. Its folder gives the names to hide, and each
    // gets a script that returns an empty table.
    const std::filesystem::path packaged = files().findAll(folder + "/city_0.lua").back();
    for (const auto& script : std::filesystem::directory_iterator(packaged.parent_path()))
        writeFile(updated + script.path().filename().string(), "return {}");
}

BaseScene& GameHarness::enterBlankScene() {
    return enter(blankScene);
}

DialogBase& GameHarness::dialog() {
    if (DialogBase* top = dialogManager().topDialog())
        return *top;
    throw Error("no dialog is open");
}

std::vector<int> GameHarness::dimmerOpacities() {
    std::vector<int> opacities;
    for (const Node* node : scene().pLayer.getChildren())
        if (const auto* mask = dynamic_cast<const MaskLayer*>(node))
            opacities.push_back(mask->sprite.getOpacity());
    return opacities;
}

std::string GameHarness::textAt(std::string_view path) {
    // A button's words are its title, not a text node's string, so it is tried first. Any other
    // node is asked for as a `Text`.
    if (const auto* button = dynamic_cast<const Button*>(&dialog().child(path)))
        return button->getTitleText();
    return dialog().child<Text>(path).getString();
}

std::vector<std::string> GameHarness::tips() {
    std::vector<std::string> texts;
    for (const Node* node : scene().eLayer.getChildren())
        if (node->getName() == "tip")
            texts.push_back(dynamic_cast<const Text&>(*node).getString());
    return texts;
}

void GameHarness::keepPicture(std::string_view name) {
    const auto folder = std::filesystem::path(packageBesideProgram() + "../screens").lexically_normal();
    std::filesystem::create_directories(folder);
    screenshot(folder / fmt::format("{}.png", name));
}

} // namespace quillmora
