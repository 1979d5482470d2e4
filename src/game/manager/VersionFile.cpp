/*
 * Converts a version to and from its stored text, and picks from the list of updates what a game
 * at a given version still needs.
 */
#include "game/manager/VersionFile.h"

#include "platform/core/Text.h"
#include "platform/storage/DataModule.h"

namespace quillmora {

// "3_1.2.0" gives number 3 and text "1.2.0".
Version Version::fromStored(std::string_view stored) {
    const std::vector<std::string> pieces = split(stored, "_");
    const std::optional<int> number = pieces.size() < 2 ? std::nullopt : wholeNumberIn(pieces[0]);
    return number ? Version{*number, pieces[1]} : Version{};
}

std::string Version::toStored() const {
    return fmt::format("{}_{}", number, text);
}

VersionFile VersionFile::read(std::string_view text, const Version& applied) {
    const DataValue table = evaluateDataModule(text, name);
    // The applied text stands unless the newest update brings its own.
    VersionFile file{.newest = {table["now"].integer(), applied.text}};
    for (const DataValue& update : table.entries()) {
        const std::optional<int> number = wholeNumberIn(update.key());
        // Skips keys that are not numbers, such as "now". With 2 applied and 4 the newest, updates
        // 3 and 4 are taken and 5 is not.
        if (!number || *number <= applied.number || *number > file.newest.number)
            continue;
        for (const DataValue& path : update["res"].items())
            file.paths.push_back(path.text());
        if (*number == file.newest.number)
            file.newest.text = update["version"].text();
    }
    return file;
}

} // namespace quillmora
