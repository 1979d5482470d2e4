#pragma once

#include "platform/core/Rgba.h"
#include "platform/render/SpriteFrame.h"

#include <span>
#include <vector>

namespace quillmora {

enum class Blend { normal, additive };

constexpr Rgba greyed(Rgba color) {
    const std::uint8_t light = Rgba::channel(0.3 * color.r + 0.59 * color.g + 0.11 * color.b);
    return {light, light, light, color.a};
}

/// How a shape is coloured.
struct Paint {
    Rgba tint;
    Blend blend = Blend::normal;
    bool grey = false;
};

/// The rim of a picture that is not stretched, in design units.
struct Slice {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr bool operator==(const Slice&) const = default;
};

/// The draw list of one frame. Shapes that follow one another with the same texture and clip make one
/// batch, and so one draw call. A shape may still join an earlier batch when it overlaps no shape of those
/// after it, so that a row of labelled buttons costs two. Shapes out of sight are dropped. It needs no
/// renderer.
class Canvas {
public:
    /// In window pixels from the top left. The colour is premultiplied, and an additive one has no
    /// alpha, so one blend mode serves both.
    struct Vertex {
        float x;
        float y;
        Rgba color;
        float u;
        float v;
    };

    struct Batch {
        /// Null for plain colour.
        Texture* texture = nullptr;
        bool grey = false;
        /// In world coordinates.
        Rect clip;
        int firstVertex = 0;
        int vertexCount = 0;
        /// Around all of its shapes, in world coordinates.
        Rect bounds;
        /// The index of its latest shape.
        int lastShape = -1;
    };

    /// `pixelScale` is the window's pixels to a design unit.
    explicit Canvas(Size stage, double pixelScale = 1);

    /// Empties the list for a new frame and keeps its memory.
    void reset(Size stage, double pixelScale = 1);

    /// Stretches the frame over `target`, which the transform takes into the world.
    void drawFrame(const SpriteFrame& frame, const Transform& transform, const Rect& target, Paint paint);
    /// The same with an unstretched rim, which shrinks only where the target is too small for it.
    void drawSliced(const SpriteFrame& frame, Slice slice, const Transform& transform, const Rect& target,
                    Paint paint);
    /// Draws the part of the stretched frame inside a polygon that is wholly seen from its first corner.
    /// The corners are shares of the target from its bottom left.
    void drawFan(const SpriteFrame& frame, std::span<const Vector2D> corners, const Transform& transform,
                 const Rect& target, Paint paint);
    /// `area` is in shares of the texture from its top left.
    void drawQuad(Texture* texture, const Rect& area, const Transform& transform, const Rect& target,
                  Paint paint);
    void fill(const Transform& transform, const Rect& target, Rgba color);

    /// Until `popClip`, nothing is drawn outside this world rectangle, nor outside the earlier ones.
    void pushClip(const Rect& world);
    void popClip() { clips.pop_back(); }
    /// The part of the world in which anything can still be seen.
    const Rect& visibleArea() const { return clips.back(); }

    double getPixelScale() const { return pixelScale; }
    int drawCalls() const { return static_cast<int>(batches.size()); }
    const std::vector<Batch>& getBatches() const { return batches; }
    /// Three to a triangle.
    const std::vector<Vertex>& getVertices() const { return vertices; }

private:
    struct Shape {
        /// In world coordinates.
        Rect bounds;
        /// The one before it in its batch, or -1.
        int previous = -1;
    };

    /// Whether the shape overlaps one of the batch's, which would then have to stay in front of it.
    bool overlaps(const Rect& bounds, const Batch& batch) const;
    Vertex vertexAt(Vector2D world, Vector2D texturePoint, Rgba color) const;
    /// The latest batch that the shape can join without changing the picture, or the end.
    std::vector<Batch>::iterator findBatch(const Texture* texture, bool grey, const Rect& bounds);
    void append(Texture* texture, bool grey, const Rect& bounds, std::span<const Vertex> triangles);

    double pixelScale = 1;
    /// The first is the whole stage.
    std::vector<Rect> clips;
    std::vector<Batch> batches;
    std::vector<Shape> shapes;
    std::vector<Vertex> vertices;
};

} // namespace quillmora
