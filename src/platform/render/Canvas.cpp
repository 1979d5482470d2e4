/*
 * Turns frames, sliced pictures, fans and plain fills into triangles in window pixels, gathered
 * into batches that can each be drawn in one call. Shapes pass a test against the visible area,
 * become vertices and reach append, which asks findBatch for a batch to join or opens a new one.
 * The batches lie in drawing order and their vertices lie in the same order in one shared vector,
 * so an insertion moves the start of the batches behind it. The clip stack decides both what is
 * dropped and which batch a shape may join.
 */
#include "platform/render/Canvas.h"

#include <array>

namespace quillmora {
namespace {

// The colour is multiplied by its alpha here, since the blend mode adds the source colour as it
// stands. Alpha also says how much of the background is taken away: at 0, as additive paint has
// it, the background stays whole and the colour is added to it.
Rgba vertexColor(Paint paint) {
    const std::uint8_t alpha = paint.tint.a;
    return paint.tint * Rgba{alpha, alpha, alpha, Rgba::channel(paint.blend == Blend::additive ? 0 : 255)};
}

/// The four cuts across one side of a sliced picture.
std::array<double, 4> cuts(double start, double length, double firstRim, double lastRim) {
    // Rims that do not fit shrink in proportion. Rims of 30 and 10 on a length of 20 give a
    // squeeze of 0.5 and cuts at 0, 15, 15 and 20 from the start, so the middle has no width. The
    // test for rims above 0 keeps a negative length without rims from dividing by zero.
    const double rims = firstRim + lastRim;
    const double squeeze = rims > length && rims > 0 ? length / rims : 1;
    return {start, start + firstRim * squeeze, start + length - lastRim * squeeze, start + length};
}

} // namespace

Canvas::Canvas(Size stage, double pixelScale) {
    reset(stage, pixelScale);
}

void Canvas::reset(Size stage, double newPixelScale) {
    pixelScale = newPixelScale;
    // The stage stays at the bottom of the stack, because vertexAt measures from its top whatever
    // clips lie above it.
    clips.assign(1, {{}, stage});
    batches.clear();
    shapes.clear();
    vertices.clear();
}

void Canvas::drawFrame(const SpriteFrame& frame, const Transform& transform, const Rect& target,
                       Paint paint) {
    if (frame)
        drawQuad(frame.texture.get(), frame.area, transform, target, paint);
}

void Canvas::drawSliced(const SpriteFrame& frame, Slice slice, const Transform& transform, const Rect& target,
                        Paint paint) {
    if (!frame)
        return;
    // Texture shares to a design unit: a frame 100 units wide that takes 0.25 of its sheet has
    // 0.0025 a unit, so a rim of 20 covers 0.05.
    const Vector2D share{frame.area.size.width / frame.size.width,
                         frame.area.size.height / frame.size.height};
    const auto xs = cuts(target.left(), target.size.width, slice.left, slice.right);
    const auto ys = cuts(target.bottom(), target.size.height, slice.bottom, slice.top);
    const auto us =
        cuts(frame.area.origin.x, frame.area.size.width, slice.left * share.x, slice.right * share.x);
    const auto vs =
        cuts(frame.area.origin.y, frame.area.size.height, slice.top * share.y, slice.bottom * share.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the bottom of the target but from the top in the texture, so row 0
            // takes the strip between vs[2] and vs[3]. Cells without a size, as squeezed rims
            // leave in the middle, are passed over.
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            const Rect area{{us[column], vs[2 - row]},
                            {us[column + 1] - us[column], vs[3 - row] - vs[2 - row]}};
            if (cell.size.width > 0 && cell.size.height > 0)
                drawQuad(frame.texture.get(), area, transform, cell, paint);
        }
    }
}

void Canvas::drawFan(const SpriteFrame& frame, std::span<const Vector2D> corners, const Transform& transform,
                     const Rect& target, Paint paint) {
    const Rect bounds = transform.bounds(target);
    if (!frame || !bounds.intersects(visibleArea()))
        return;
    const auto vertex = [&](Vector2D share) {
        return vertexAt(transform.apply(target.origin + target.size.at(share)),
                        frame.area.origin + frame.area.size.at({share.x, 1 - share.y}), vertexColor(paint));
    };
    // Triangles all start at the first corner: five corners make three, and fewer than three
    // corners make none. The bounds are those of the whole target, so the overlap test may keep a
    // fan out of an earlier batch but does not let it in wrongly.
    for (std::size_t i = 2; i < corners.size(); ++i)
        append(frame.texture.get(), paint.grey, bounds,
               std::array{vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])});
}

void Canvas::drawQuad(Texture* texture, const Rect& area, const Transform& transform, const Rect& target,
                      Paint paint) {
    const Rect bounds = transform.bounds(target);
    if (paint.tint.a == 0 || !bounds.intersects(visibleArea()))
        return;
    const Rgba color = vertexColor(paint);
    // The far corners come from adding the transformed sides to the first one, so a turned or
    // slanted target stays a parallelogram. Texture shares run downwards, which is why the bottom
    // corners take y 1 of the area.
    const Vector2D corner = transform.apply(target.origin);
    const Vector2D across = transform.xAxis * target.size.width;
    const Vector2D up = transform.yAxis * target.size.height;
    const Vertex bottomLeft = vertexAt(corner, area.origin + area.size.at({0, 1}), color);
    const Vertex bottomRight = vertexAt(corner + across, area.origin + area.size.at({1, 1}), color);
    const Vertex topLeft = vertexAt(corner + up, area.origin, color);
    const Vertex topRight = vertexAt(corner + across + up, area.origin + area.size.at({1, 0}), color);
    append(texture, paint.grey, bounds,
           std::array{bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

void Canvas::fill(const Transform& transform, const Rect& target, Rgba color) {
    drawQuad(nullptr, {}, transform, target, {color});
}

void Canvas::pushClip(const Rect& world) {
    const Rect outer = visibleArea();
    const Vector2D low{std::max(outer.left(), world.left()), std::max(outer.bottom(), world.bottom())};
    const Size size{std::min(outer.right(), world.right()) - low.x,
                    std::min(outer.top(), world.top()) - low.y};
    // Pushed even when nothing is left, so that popClip still takes off the right one. An outer
    // right edge of 100 and a world left edge of 150 give a width of -50, hence this empty
    // rectangle far off the stage. A clip pushed on top of it comes out empty too.
    constexpr Rect nowhere{{-1e9, -1e9}, {}};
    clips.push_back(size.width > 0 && size.height > 0 ? Rect{low, size} : nowhere);
}

Canvas::Vertex Canvas::vertexAt(Vector2D world, Vector2D texturePoint, Rgba color) const {
    // Rounding may carry a frame at the rim of its sheet beyond it, which SDL refuses.
    const auto inTexture = [](double share) { return static_cast<float>(std::clamp(share, 0.0, 1.0)); };
    // World y grows upwards and window y downwards. On a stage 600 high at a scale of 2, y 590
    // lands 20 pixels from the top.
    return {static_cast<float>(world.x * pixelScale),
            static_cast<float>((clips.front().top() - world.y) * pixelScale), color,
            inTexture(texturePoint.x), inTexture(texturePoint.y)};
}

std::vector<Canvas::Batch>::iterator Canvas::findBatch(const Texture* texture, bool grey,
                                                       const Rect& bounds) {
    // A shape that joins an earlier batch shifts the vertices after it. With this bound the busiest real
    // battles still build their draw list, step included, in under 0.2 ms at the 99th percentile.
    constexpr int mostToShift = 2400;
    // Counts the vertices behind the batch being looked at, which joining it would move. The
    // latest batch is tested before anything is added, so joining it is never refused for cost.
    int toShift = 0;
    for (auto batch = batches.end(); batch != batches.begin();) {
        --batch;
        if (batch->texture == texture && batch->grey == grey && batch->clip == visibleArea())
            return batch;
        toShift += batch->vertexCount;
        // Joining an earlier batch means being drawn before this one. A second button may pass a
        // batch of labels that it does not touch, but if it covers a label it must stay after it,
        // and the search ends.
        if (toShift > mostToShift || overlaps(bounds, *batch))
            break;
    }
    return batches.end();
}

bool Canvas::overlaps(const Rect& bounds, const Batch& batch) const {
    if (!bounds.intersects(batch.bounds))
        return false;
    // The batch's bounds may span wide gaps between its shapes, so the shapes themselves are
    // walked from the latest back to -1.
    for (int shape = batch.lastShape; shape >= 0; shape = shapes[shape].previous)
        if (bounds.intersects(shapes[shape].bounds))
            return true;
    return false;
}

void Canvas::append(Texture* texture, bool grey, const Rect& bounds, std::span<const Vertex> triangles) {
    auto batch = findBatch(texture, grey, bounds);
    if (batch == batches.end())
        batch = batches.insert(batch,
                               {texture, grey, visibleArea(), static_cast<int>(vertices.size()), 0, bounds});

    const int count = static_cast<int>(triangles.size());
    // Inserted at the end of the batch's own run, which keeps its vertices together and its shapes
    // in the order they were drawn.
    vertices.insert(vertices.begin() + batch->firstVertex + batch->vertexCount, triangles.begin(),
                    triangles.end());
    batch->vertexCount += count;
    batch->bounds = batch->bounds.united(bounds);
    // Indices link the shapes, as the vector may move when it grows. The first shape of a new
    // batch gets -1 and so ends the chain.
    shapes.push_back({bounds, batch->lastShape});
    batch->lastShape = static_cast<int>(shapes.size()) - 1;
    // With 6 vertices added to a batch that holds 0 to 11, the next batch starts at 18 instead of
    // 12.
    for (++batch; batch != batches.end(); ++batch)
        batch->firstVertex += count;
}

} // namespace quillmora
