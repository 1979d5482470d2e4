#pragma once

#include <array>

/// The sprite sheets that hold the pictures of every screen but the load scene.
namespace quillmora::firstSheets {

inline constexpr std::array names{
    "ui01", "ui02", "newmap_01_Plist", "newmap_02_Plist", "newmap_03_Plist", "newmap_04_Plist",
};

/// Loads those that are not loaded yet, from wherever the search paths find them now.
void load();
/// Loads them all at start-up. Those that the back key had loaded during the update are read again,
/// because the update may have replaced their files since.
void loadAfresh();

} // namespace quillmora::firstSheets
