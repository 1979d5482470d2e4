#pragma once

#include "bake/Job.h"

/// One baker for each format of docs/formats.md. A source is named by its path below assets/.
namespace quillmora::bake {

struct PictureTasks {
    std::vector<Task> pictures;
    /// They pack what the pictures' tasks have drawn.
    std::vector<Task> sheets;
};

PictureTasks planPictures(const Folders& folders, const std::vector<std::string>& sources);

void bakeArmature(Job& job, const std::string& source);
void bakeLayout(Job& job, const std::string& source, const std::vector<std::string>& pieceFiles);
void bakeParticles(Job& job, const std::string& source);

} // namespace quillmora::bake
