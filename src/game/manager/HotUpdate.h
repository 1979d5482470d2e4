#pragma once

#include "platform/core/Subscription.h"

#include <string>
#include <vector>

namespace quillmora {

/// The update number and the version text that the package itself carries.
inline constexpr int INTERNAL_VERSION_NUM = 0;
inline constexpr std::string_view INTERNAL_VERSION = "1.0.0";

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

    explicit HotUpdate(Handlers handlers);
    HotUpdate(const HotUpdate&) = delete;
    HotUpdate& operator=(const HotUpdate&) = delete;

private:
    struct Version {
        int number = INTERNAL_VERSION_NUM;
        std::string text{INTERNAL_VERSION};
    };

    static Version appliedVersion();
    void readVersionFile();
    void fetch(int index);
    void finish();

    Handlers handlers;
    /// The applied one until the version file is read, then the one that `paths` lead to.
    Version version;
    std::vector<std::string> paths;
    Subscription download;
};

} // namespace quillmora
