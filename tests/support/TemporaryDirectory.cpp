/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "support/TemporaryDirectory.h"

#include "platform/storage/Files.h"

#include <cstdlib>
#include <filesystem>

namespace quillmora {

TemporaryDirectory::TemporaryDirectory()
    : folder((std::filesystem::temp_directory_path() / "quillmora-XXXXXX").string()) {
    if (!mkdtemp(folder.data()))
        throw Error("cannot make the folder {}", folder);
    // Added only now, because mkdtemp needs the X's last.
    folder += '/';
}

TemporaryDirectory::~TemporaryDirectory() {
    removeDirectory(folder);
}

} // namespace quillmora
