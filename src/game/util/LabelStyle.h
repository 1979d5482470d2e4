#pragma once

#include "platform/render/Label.h"

#include <initializer_list>

/// The common look of the labels that screens name.
namespace quillmora::Color {

/// A soft dark shadow down and to the right, and an outline of the same shade.
void setLableShadow(Label& label, double blur = 5, double outline = 1);
void setLableShadows(std::initializer_list<std::reference_wrapper<Label>> labels, double blur = 5,
                     double outline = 1);
/// The labels at these paths below the node; a path that leads to no label is skipped.
void setLableShadows(const Node& node, std::initializer_list<std::string_view> paths);

} // namespace quillmora::Color
