/*
 * Runs one chain of downloads: the constructor asks for the version file, `fetch` then takes the
 * due files one at a time, and each callback starts the next step until `finish`. `due` carries
 * the state between them, and no paths in it means nothing to fetch.
 */
#include "game/manager/HotUpdate.h"

#include "game/const/BuildSettings.h"
#include "game/manager/UpdateManager.h"
#include "platform/core/Engine.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace quillmora {
namespace {

constexpr const char* versionKey = "old_version";
constexpr double versionFileTimeout = 5;

} // namespace

HotUpdate::HotUpdate(Handlers given)
    : handlers(std::move(given)), due{Version::fromStored(
                                      keyValueStore().getString(versionKey).value_or(""))} {
    const std::string& folder = device().writablePath;
    if (due.newest.number < INTERNAL_VERSION_NUM) {
        // The stored files are older than the package, and would hide its own.
        due = {};
        removeDirectory(folder + "src");
        removeDirectory(folder + "res");
    }
    // This is the applied version; it rises only once the last file has arrived.
    device().version = due.newest.text;

    updateManager().setServer(fmt::format("http://{}:{}/qav/", BuildSettings::serverHost, routedPort(port)),
                              folder);
    download = updateManager().downloadFile(
        VersionFile::name,
        [this](bool succeeded) {
            if (succeeded)
                readVersionFile();
            // After a failed download or an unreadable version file the paths are still empty, so
            // this goes straight to `finish`.
            due.paths.empty() ? finish() : fetch(0);
        },
        versionFileTimeout);
}

void HotUpdate::readVersionFile() {
    try {
        // When reading throws, nothing is assigned, and `due` keeps the applied version.
        due = VersionFile::read(readFile(device().writablePath + VersionFile::name), due.newest);
    } catch (const Error& error) {
        logInfo("The update is passed over: {}", error.what());
    }
}

void HotUpdate::fetch(int index) {
    const int total = static_cast<int>(due.paths.size());
    // With 3 paths, index 3 means that files 0 to 2 have arrived. Only now is the new version
    // stored, so a chain that broke off is repeated in full.
    if (index == total) {
        device().version = due.newest.text;
        keyValueStore().setString(versionKey, due.newest.toStored());
        finish();
        return;
    }
    download = updateManager().downloadFile(due.paths[index], [this, index](bool succeeded) {
        if (!succeeded)
            logInfo("The update stops at {}", due.paths[index]);
        succeeded ? fetch(index + 1) : finish();
    });
    handlers.onFile(index + 1, total);
}

void HotUpdate::finish() {
    removeFile(device().writablePath + VersionFile::name);
    handlers.onFinish();
}

} // namespace quillmora
