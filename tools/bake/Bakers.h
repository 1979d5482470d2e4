#pragma once

#include "bake/Job.h"
#include "bake/Sheet.h"
#include "bake/SheetPlan.h"

/// One baker for each format of docs/formats.md. A source is named by its path below assets/.
namespace quillmora::bake {

struct PictureTasks {
    std::vector<Task> pictures;
    /// They pack what the pictures' tasks have drawn.
    std::vector<Task> sheets;
};

/// The pictures' tasks, and those of all the sheets, which take in the parts of the armatures that a sheet
/// is shared by.
PictureTasks planPictures(const SheetPlan& plan, const std::vector<std::string>& pictures,
                          const std::vector<std::string>& armatures);

std::vector<Task> planArmatures(const SheetPlan& plan, const std::vector<std::string>& sources);
/// What an armature that shares the sheet has cut out for it. It needs the sheet's density.
void addArmatureParts(Job& job, const std::string& source, Sheet& sheet);

void bakeLayout(Job& job, const std::string& source, const std::vector<std::string>& pieceFiles);
void bakeParticles(Job& job, const std::string& source);

} // namespace quillmora::bake
