/*
 * Reads from one outline which folders share a sheet and which pictures become JPEGs. read() fills
 * the map that sheetOf() searches, and an unknown kind of line is an error.
 */
#include "bake/SheetPlan.h"

#include "bake/Grammar.h"

namespace quillmora::bake {

SheetPlan SheetPlan::read(const Folders& folders) {
    SheetPlan plan;
    const std::string file = "art/sheets.outline";
    for (const Outline& line : Job(folders).readOutline(file).children) {
        if (line.kind == "sheet") {
            checkLeaf(line, "folders armatures");
            plan.sheets.push_back(line.name);
            // A folder named by two sheets goes to the later one.
            for (const std::string& folder : line.list("folders"))
                plan.sheetOfFolder["art/" + folder + '/'] = line.name;
            for (const std::string& folder : line.list("armatures"))
                plan.sheetOfFolder["armatures/" + folder + '/'] = line.name;
        } else if (line.kind == "jpeg") {
            checkLeaf(line, "");
            plan.jpegs.insert(line.name);
        } else {
            failUnknownKind(line);
        }
    }
    return plan;
}

std::string SheetPlan::sheetOf(const std::string& source) const {
    // The match is exact, so the keys carry their root folder and closing slash.
    const auto found = sheetOfFolder.find(folderOf(source));
    return found == sheetOfFolder.end() ? "" : found->second;
}

} // namespace quillmora::bake
