#pragma once

#include "platform/core/Geometry.h"

#include <string_view>
#include <vector>

namespace quillmora {

enum class Align { left, center, right };
enum class VerticalAlign { top, center, bottom };

/// A text broken into lines at one font size. Lengths are design units.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// From the start of its line.
        double x;
    };
    struct Line {
        std::vector<Letter> letters;
        double width = 0;
    };

    double fontSize = 0;
    std::vector<Line> lines;
    Size size;
    /// A word was too long for a line of its own.
    bool splitsWord = false;

    double lineHeight() const;
    /// How far the baseline lies below the top of its line.
    double ascent() const;
};

/// Lines end at "\n" and, with a `wrapWidth` above 0, between words or Chinese characters.
TextLayout layOutText(std::string_view text, double fontSize, double wrapWidth = 0);

} // namespace quillmora
