#pragma once

#include "platform/core/Subscription.h"

#include <string>

namespace quillmora {

/// Downloads one file at a time from the update server and stores it.
class UpdateManager {
public:
    static constexpr std::size_t largestFile = 32U << 20U;

    /// A URL prefix and a folder; both end in "/".
    void setServer(std::string urlPrefix, std::string folder);

    /// The file appears whole or not at all, under the same relative path. A path that leads out of
    /// the folder or onto the player's own files is not asked for, and fails. `onDone` comes later.
    Subscription downloadFile(const std::string& path, std::function<void(bool succeeded)> onDone,
                              double timeout = 20) const;

private:
    std::string server;
    std::string storage;
};

UpdateManager& updateManager();

} // namespace quillmora
