#pragma once

#include "game/manager/Inventory.h"
#include "platform/ui/Text.h"

namespace quillmora {

/// Makes the label show the total, now and after every change.
void showTotal(Text& label, const Total& total);

/// For the top right corner: "Panel_5" holds the icon "Image_2" and opens the shop.
std::unique_ptr<Node> createDiamondCounter();

/// For the top centre, with the icons "Image_1" (yellow) and "Image_2" (blue).
std::unique_ptr<Node> createRuneCounters();

/// Moves a counter so that its icon, the child at `icon`, stands at the point of the window.
void hangCounter(Node& counter, std::string_view icon, Vector2D point);

/// The same for the diamond counter, whose count goes to the side of the icon that has room: where the
/// window ends too soon right of the icon, the count stands on a pill beneath it and the "+" beside it.
void hangDiamondCounter(Node& counter, Vector2D point);

} // namespace quillmora
