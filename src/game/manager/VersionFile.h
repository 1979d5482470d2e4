#pragma once

#include <string>
#include <vector>

namespace quillmora {

/// The update number and the version text that the package itself carries.
inline constexpr int INTERNAL_VERSION_NUM = 0;
inline constexpr std::string_view INTERNAL_VERSION = "1.0.0";

struct Version {
    int number = INTERNAL_VERSION_NUM;
    std::string text{INTERNAL_VERSION};

    /// The package's own for a text that `toStored` did not make.
    static Version fromStored(std::string_view stored);
    std::string toStored() const;
};

/// What the update server's list of updates asks of a game at some version.
struct VersionFile {
    static constexpr const char* name = "VER_CFG.lua";

    /// An error when the text is no such list.
    static VersionFile read(std::string_view text, const Version& applied);

    Version newest;
    /// The files of every update after the applied one, the oldest first.
    std::vector<std::string> paths;
};

} // namespace quillmora
