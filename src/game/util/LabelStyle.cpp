#include "game/util/LabelStyle.h"

namespace quillmora::Color {

void setLableShadow(Label& label, double outline) {
    constexpr Rgba shade{20, 20, 20, 150};
    label.enableShadow(shade, {3, -3}).enableOutline(shade, outline);
}

void setLableShadows(std::initializer_list<std::reference_wrapper<Label>> labels, double outline) {
    for (Label& label : labels)
        setLableShadow(label, outline);
}

} // namespace quillmora::Color
