/*
 * Names become whole paths by being joined to each search folder in turn, and each lookup tests
 * the disk afresh, so a new folder list or a new file counts at the next call. The free functions
 * take whole paths and pay no heed to the search folders.
 */
#include "platform/storage/Files.h"

#include "platform/core/Engine.h"

#include <filesystem>
#include <fstream>

namespace quillmora {

namespace fs = std::filesystem;

Files::Files() : Files(pathsBelow(environment().packagePath)) {}

// `root` must end in "/", since nothing is put between it and the names. The order is that of the
// search: a copy in "src/" counts before one in "res/".
std::vector<std::string> Files::pathsBelow(const std::string& root) {
    return {root + "src/", root + "res/", root};
}

std::vector<std::string> Files::findAll(std::string_view name) const {
    std::vector<std::string> found;
    for (std::string path : searchPaths) {
        path += name;
        if (std::error_code unreadable; fs::is_regular_file(path, unreadable))
            found.push_back(std::move(path));
    }
    return found;
}

Files& files() {
    return service<Files>();
}

std::string readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string content(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(content.data(), static_cast<std::streamsize>(content.size())))
        throw Error("cannot read {}", path);
    return content;
}

bool writeFile(const std::string& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string unfinished = path + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing writes out the last buffered bytes, so only after it does the stream tell whether
    // the rename may replace the old file.
    file.close();
    if (file)
        fs::rename(unfinished, path, error);
    if (file && !error)
        return true;
    removeFile(unfinished);
    return false;
}

bool removeFile(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

void removeDirectory(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
}

} // namespace quillmora
