#pragma once

#include <string>

namespace quillmora {

/// A new empty folder that is removed, with all it holds, at the end.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    /// Ends in "/".
    const std::string& path() const { return folder; }

private:
    std::string folder;
};

} // namespace quillmora
