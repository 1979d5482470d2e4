/*
 * Gives labels one dark shade for both shadow and outline, whether passed singly, as a list or by
 * path.
 */
#include "game/util/LabelStyle.h"

namespace quillmora::Color {

void setLableShadow(Label& label, double blur, double outline) {
    constexpr Rgba shade{20, 20, 20, 150};
    label.enableShadow(shade, {3, -3}, blur).enableOutline(shade, outline);
}

void setLableShadows(std::initializer_list<std::reference_wrapper<Label>> labels, double blur,
                     double outline) {
    for (Label& label : labels)
        setLableShadow(label, blur, outline);
}

void setLableShadows(const Node& node, std::initializer_list<std::string_view> paths) {
    // The cast gives null both for a missing child and for one that is no label.
    for (const std::string_view path : paths)
        if (auto* label = dynamic_cast<Label*>(node.findChild(path)))
            setLableShadow(*label);
}

} // namespace quillmora::Color
