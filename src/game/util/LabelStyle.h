#pragma once

#include "platform/render/Label.h"

#include <initializer_list>

/// The common look of a label that code makes. The labels of a layout get theirs from its pieces.
namespace quillmora::Color {

void setLableShadow(Label& label, double outline = 1);
void setLableShadows(std::initializer_list<std::reference_wrapper<Label>> labels, double outline = 1);

} // namespace quillmora::Color
