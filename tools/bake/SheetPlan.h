#pragma once

#include "bake/Job.h"

namespace quillmora::bake {

/// Which sources are packed into which sheets, as art/sheets.outline says.
struct SheetPlan {
    /// By folder: "art/ui/" for pictures, "armatures/effect/" for armatures' parts.
    std::map<std::string, std::string> sheetOfFolder;
    std::vector<std::string> sheets;
    /// By asset name: "ui/picture/logo".
    std::set<std::string> jpegs;

    static SheetPlan read(const Folders& folders);

    /// Empty for a source that has a file, or a sheet, of its own.
    std::string sheetOf(const std::string& source) const;
};

} // namespace quillmora::bake
