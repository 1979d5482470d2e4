#pragma once

#include "platform/storage/DataValue.h"
#include "platform/storage/Files.h"

namespace quillmora {

/// The table that a text of the form `return { ... }` gives. The text runs with no libraries and
/// no globals, under limits of work, memory and nesting; every error begins with `name`.
DataValue evaluateDataModule(std::string_view text, const std::string& name);

/// "game/map/map1001.lua" for "game.map.map1001".
std::string dataModuleFile(std::string_view module);

bool dataModuleExists(std::string_view module);

/// What `read(table)` makes of the module, found through the search paths. An updated copy that
/// does not evaluate, or for which `read` throws, is logged and the package's copy used.
template <class Reader>
auto readDataModule(std::string_view module, Reader read) {
    const std::string file = dataModuleFile(module);
    return files().load(
        file, [&](const std::string& path) { return read(evaluateDataModule(readFile(path), file)); });
}

/// The package's own copy of the module, whatever an update has brought.
DataValue packageDataModule(std::string_view module);

} // namespace quillmora
