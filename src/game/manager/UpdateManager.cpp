/*
 * Fetches a file from the update server and writes it under the storage folder by the same
 * relative path. `setServer` has to come first, since the prefix and the folder are empty until
 * then. Success means status 200 and a completed write.
 */
#include "game/manager/UpdateManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Text.h"
#include "platform/host/DesktopHost.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>

namespace quillmora {
namespace {

constexpr int statusOk = 200;

// An empty step stands for a leading, doubled or trailing slash. The two file names are compared
// as prefixes, so longer names that begin with them are refused too.
bool mayBeReplaced(const std::string& path) {
    const auto isPlainName = [](const std::string& step) {
        return !step.empty() && step != "." && step != ".." && step.find('\0') == std::string::npos;
    };
    return std::ranges::all_of(split(path, "/"), isPlainName) && !path.starts_with(KeyValueStore::fileName) &&
           !path.starts_with(DesktopHost::deviceIdFile);
}

} // namespace

void UpdateManager::setServer(std::string urlPrefix, std::string folder) {
    server = std::move(urlPrefix);
    storage = std::move(folder);
}

Subscription UpdateManager::downloadFile(const std::string& path, std::function<void(bool)> onDone,
                                         double timeout) const {
    // Even a refusal is reported through the scheduler, so `onDone` does not run inside this call.
    if (!mayBeReplaced(path))
        return scheduler().after(0, [onDone = std::move(onDone)] { onDone(false); });
    // Only the URL is escaped. The target is fixed here, so a later `setServer` does not move it.
    return httpGet({.url = server + escapeUrlPath(path), .timeout = timeout, .largestBody = largestFile},
                   [onDone = std::move(onDone), file = storage + path](const HttpResponse& response) {
                       onDone(response.status == statusOk && writeFile(file, response.body));
                   });
}

UpdateManager& updateManager() {
    return service<UpdateManager>();
}

} // namespace quillmora
