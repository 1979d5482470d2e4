#pragma once

#include "game/manager/VersionFile.h"
#include "platform/core/Subscription.h"

namespace quillmora {

/// One check for updates: fetches the files of each update that is not applied yet into the writable
/// folder. It stops at the first that fails, and the next launch fetches them all again.
class HotUpdate {
public:
    static constexpr int port = 1080;

    struct Handlers {
        /// As the download of a file begins; the first is number 1.
        std::function<void(int number, int total)> onFile;
        /// Whatever came of it.
        Callback onFinish;
    };

    explicit HotUpdate(Handlers given);
    HotUpdate(const HotUpdate&) = delete;
    HotUpdate& operator=(const HotUpdate&) = delete;

private:
    void readVersionFile();
    void fetch(int index);
    void finish();

    Handlers handlers;
    /// Until the version file is read, it holds the applied version and no paths.
    VersionFile due;
    Subscription download;
};

} // namespace quillmora
