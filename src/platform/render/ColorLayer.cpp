/*
 * Fills the node's rectangle with its colour times the inherited tint; without a given size it
 * covers the stage.
 */
#include "platform/render/ColorLayer.h"

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"

namespace quillmora {

ColorLayer::ColorLayer(Rgba fill) : ColorLayer(fill, stageSize()) {}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) {
    canvas.fill(state.transform, {{}, getContentSize()}, fill * state.tint);
}

} // namespace quillmora
