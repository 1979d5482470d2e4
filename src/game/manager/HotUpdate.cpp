#include "game/manager/HotUpdate.h"

#include "game/const/BuildSettings.h"
#include "game/manager/UpdateManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Text.h"
#include "platform/net/Tcp.h"
#include "platform/storage/DataModule.h"
#include "platform/storage/KeyValueStore.h"

#include <charconv>
#include <optional>

namespace quillmora {
namespace {

constexpr const char* versionKey = "old_version";
constexpr const char* versionFile = "VER_CFG.lua";
constexpr double versionFileTimeout = 5;

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

HotUpdate::HotUpdate(Handlers given) : handlers(std::move(given)), version(appliedVersion()) {
    const std::string& folder = device().writablePath;
    if (version.number < INTERNAL_VERSION_NUM) {
        // The stored files are older than the package, and would hide its own.
        version = {};
        removeDirectory(folder + "src");
        removeDirectory(folder + "res");
    }
    device().version = version.text;

    updateManager().setServer(fmt::format("http://{}:{}/qav/", BuildSettings::serverHost, routedPort(port)),
                              folder);
    download = updateManager().downloadFile(
        versionFile,
        [this](bool succeeded) {
            if (succeeded)
                readVersionFile();
            paths.empty() ? finish() : fetch(0);
        },
        versionFileTimeout);
}

HotUpdate::Version HotUpdate::appliedVersion() {
    const std::vector<std::string> pieces = split(keyValueStore().getString(versionKey).value_or(""), "_");
    const std::optional<int> number = pieces.size() < 2 ? std::nullopt : wholeNumber(pieces[0]);
    return number ? Version{*number, pieces[1]} : Version{};
}

void HotUpdate::readVersionFile() {
    try {
        const DataValue table =
            evaluateDataModule(readFile(device().writablePath + versionFile), versionFile);
        Version newest{table["now"].integer(), version.text};
        for (const DataValue& update : table.entries()) {
            const std::optional<int> number = wholeNumber(update.key());
            if (!number || *number <= version.number || *number > newest.number)
                continue;
            for (const DataValue& path : update["res"].items())
                paths.push_back(path.text());
            if (*number == newest.number)
                newest.text = update["version"].text();
        }
        version = newest;
    } catch (const Error& error) {
        logInfo("The update is passed over: {}", error.what());
        paths.clear();
    }
}

void HotUpdate::fetch(int index) {
    const int total = static_cast<int>(paths.size());
    if (index == total) {
        device().version = version.text;
        keyValueStore().setString(versionKey, fmt::format("{}_{}", version.number, version.text));
        finish();
        return;
    }
    download = updateManager().downloadFile(paths[index], [this, index](bool succeeded) {
        if (!succeeded)
            logInfo("The update stops at {}", paths[index]);
        succeeded ? fetch(index + 1) : finish();
    });
    handlers.onFile(index + 1, total);
}

void HotUpdate::finish() {
    removeFile(device().writablePath + versionFile);
    handlers.onFinish();
}

} // namespace quillmora
