#pragma once

#include "platform/core/Engine.h"

#include <optional>

namespace quillmora {

/// What screens tell each other within one run. None of it is saved.
struct Global {
    /// The highest open level as the world map last showed it.
    int lastPoint = 0;
    /// The level last chosen on the world map; 0 before the first.
    int selChapterId = 0;
    /// The level that was just opened, until the team dialog has shown it; else 0.
    int OPEN_LOCK_ID = 0;

    /// The tool bar points at a tool only once.
    bool wasToolHintShown = false;

    // What the player last touched in a battle, for the tutorial.

    /// The last touch on the board began on a cell.
    bool touchStateElement = false;
    /// A tool is selected.
    bool touchStateTool = false;
    /// Whether the selected tool was spent; unset while that is open.
    std::optional<bool> touchStateToolUse;
};

inline Global& global() {
    return service<Global>();
}

/// What the analytics call the level chosen on the map.
std::string taskName();

/// The x of a layout made for the full design width, so that it is centred in the window.
double offSetX();

/// How far the middle 640, which holds everything to read or touch, is from the window's sides.
double phoneMargin();

inline double stageWidth() {
    return stageSize().width;
}

inline double stageHeight() {
    return stageSize().height;
}

} // namespace quillmora
