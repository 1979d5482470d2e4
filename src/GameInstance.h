#pragma once

/// The second half of start-up. It runs after the hot update, so all that it loads may be an updated copy.
namespace quillmora::GameInstance {

/// Loads the remaining tables and the sprite sheets, and changes to the story or the world map.
void startUp();

} // namespace quillmora::GameInstance
