#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace quillmora {

class EventHandle;
class Node;

/// Whether the box lies wholly inside the room.
bool isInside(Rect box, Rect room);
bool isInWindow(Rect box);

/// The frame as it is drawn round a hole: wider on every side, and for the hole of a highlight a little
/// lower than where it lets touches through.
Rect frameOf(Rect hole, double drop = 6);

/// The tutorial's finger, and its hint if one shows, stay inside the window, and the hint covers
/// neither the finger nor these frames.
void expectHintClearOf(const EventHandle& tutorial, const std::vector<Rect>& frames);

/// What the tutorial's hint, sprite included, and its finger cover now.
std::vector<Rect> hintCovers(const EventHandle& tutorial);
/// None of these covers the letters of a label shown under the node.
void expectTextClearOf(const std::vector<Rect>& covers, const Node& screen);

} // namespace quillmora
