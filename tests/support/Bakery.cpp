/*
 * Writes source files into a temporary assets folder and runs the baker program on them, keeping
 * its exit result and its printed output for the test.
 */
#include "support/Bakery.h"

#include "platform/storage/Files.h"
#include "support/ChildProcess.h"

#include <cstdlib>

namespace quillmora {

Bakery::Bakery() {
    write("art/sheets.outline", "sheet kit folders=kit");
}

void Bakery::write(const std::string& source, std::string_view content) const {
    if (!writeFile(directory.path() + "assets/" + source, content))
        throw Error("cannot write {}", source);
}

void Bakery::remove(const std::string& source) const {
    removeFile(directory.path() + "assets/" + source);
}

void Bakery::draw(const std::string& source, std::string_view content, int size) const {
    write(source, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)",
                              size, content));
}

bool Bakery::bake() {
    const std::string baker = programBesideThis("quillmora-bake");
    // The shell changes folder, not the test process, so the relative names resolve inside the
    // temporary directory. Both output streams go into the report, which is read even after a
    // failed bake.
    const int status = std::system(
        fmt::format("cd '{}' && '{}' assets res cache >report 2>&1", directory.path(), baker).c_str());
    printed = readFile(directory.path() + "report");
    return status == 0;
}

} // namespace quillmora
