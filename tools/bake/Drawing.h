#pragma once

#include "bake/Job.h"

namespace quillmora::bake {

/// An SVG source as one document, with its shared definitions and every file that it refers to.
struct Drawing {
    /// A top-level group with an id.
    struct Part {
        std::string name;
        /// In SVG coordinates.
        Vector2D pivot;
        /// Finds it in the document, where a shared definition may bear its name.
        std::string id;
    };

    /// Whether the parts with `display="none"` can be drawn.
    enum class HiddenParts { leftOut, shown };

    static Drawing read(Job& job, const std::string& source, HiddenParts hiddenParts);

    /// As the source frames it.
    std::string document() const;
    /// Framed so that it shows just this area of SVG coordinates.
    std::string document(const Rect& view) const;

    /// Of the root element: those that give its size and view, and the others.
    std::string frameAttributes;
    std::string styleAttributes;
    std::string content;
    std::vector<Part> parts;
};

} // namespace quillmora::bake
