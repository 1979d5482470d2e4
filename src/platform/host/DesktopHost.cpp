/*
 * Answers the game's host calls locally and keeps a device identifier in a file. Answers and
 * window events go through the HostInbox instead of straight to the game, so they arrive in a
 * later delivery and not inside call(). Sharing takes two calls: the first stores a callback, the
 * second spends it.
 */
#include "platform/host/DesktopHost.h"

#include "platform/core/Engine.h"
#include "platform/host/HostInbox.h"
#include "platform/storage/Files.h"

#include <filesystem>
#include <random>
#include <utility>

namespace quillmora {
namespace {

/// Not from the game's generator: two games with one seed are still two devices.
std::string newDeviceId() {
    std::random_device source;
    // Four draws of eight hex digits each make 32 characters.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace

void DesktopHost::call(const HostCall& call) {
    logInfo("host: {}", call.describe());
    if (call.method == "GameExits")
        quitting = true;
    else if (call.method == "showVideoPop")
        hostInbox().post(HostInbox::eventFunction, "sucess_0_brisolt");
    else if (call.method == "setShareValue")
        onShared = call.callback();
    else if (call.method == "openShare")
        hostInbox().answer(std::exchange(onShared, {}));
}

std::string DesktopHost::deviceId() {
    // Looked up in memory, then in the file, and only then made anew. An empty file counts as
    // none.
    const std::string path = device().writablePath + std::string(deviceIdFile);
    if (identifier.empty() && std::filesystem::exists(path))
        identifier = readFile(path);
    if (identifier.empty()) {
        identifier = newDeviceId();
        // If this fails, the identifier still holds for the rest of the run, but the next run
        // makes another.
        if (!writeFile(path, identifier))
            logError("cannot write {}", path);
    }
    return identifier;
}

void DesktopHost::pressBack() {
    hostInbox().post(HostInbox::eventFunction, "exits_Quillmora_desktop");
}

void DesktopHost::loseWindow() {
    hostInbox().post(HostInbox::leavingFunction);
}

} // namespace quillmora
