#pragma once

#include "platform/core/Rgba.h"

namespace quillmora::Color {

/// Of the monster's health label while a line with this damage multiplier is drawn; that of 1 for
/// a multiplier without a colour.
Rgba hpColor(double multiplier);
/// The tint of the heroes screen on the page of a hero type.
Rgba BgColor2(int type);
/// Of the number of a level that is not yet open.
Rgba chapterColor();

void load();

} // namespace quillmora::Color
