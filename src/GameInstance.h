#pragma once

#include <string>
#include <vector>

/// The second half of start-up. It runs after the hot update, so all that it loads may be an updated copy.
namespace quillmora::GameInstance {

/// Loads the remaining tables and the sprite sheets, and changes to the story or the world map.
void startUp();

/// The package's copies of the sheets that `startUp` loads, by their whole paths, to decode while the
/// window opens. Where an update replaces a sheet, its package copy goes unused.
std::vector<std::string> firstPictures(const std::string& packagePath);

} // namespace quillmora::GameInstance
