#pragma once

#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmora {

/// Finds the game's files by their relative names, through an ordered list of folders.
class Files {
public:
    /// Starts with the package's "src", "res" and root.
    Files();
    /// Needs no engine.
    explicit Files(std::vector<std::string> folders) : searchPaths(std::move(folders)) {}

    /// Each folder ends in "/".
    void setSearchPaths(std::vector<std::string> folders) { searchPaths = std::move(folders); }
    static std::vector<std::string> pathsBelow(const std::string& root);

    bool exists(std::string_view name) const { return !findAll(name).empty(); }
    /// The whole path of each copy of the file, the one that counts first.
    std::vector<std::string> findAll(std::string_view name) const;

    /// What `read(path)` makes of the first copy of the file for which it does not throw. A copy that
    /// fails is logged and the next one tried, so that a bad update falls back on the package.
    template <class Reader>
    auto load(std::string_view name, Reader read) const {
        const std::vector<std::string> copies = findAll(name);
        if (copies.empty())
            throw Error("missing file {}", name);
        for (std::size_t i = 0; i + 1 < copies.size(); ++i) {
            try {
                return read(copies[i]);
            } catch (const std::exception& error) {
                logError("{} is passed over: {}", copies[i], error.what());
            }
        }
        return read(copies.back());
    }

private:
    std::vector<std::string> searchPaths;
};

Files& files();

/// The bytes of the file at a whole path; an error when it cannot be read.
std::string readFile(const std::string& path);

/// Makes the missing folders and writes the file, whole or not at all.
bool writeFile(const std::string& path, std::string_view content);

/// False when there was no such file.
bool removeFile(const std::string& path);

/// With everything below it; a missing folder is no error.
void removeDirectory(const std::string& path);

} // namespace quillmora
