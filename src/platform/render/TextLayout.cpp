/*
 * Breaks text into paragraphs at line feeds, and each paragraph into lines by taking letters until
 * one no longer fits. What does not fit goes back to the loop, which starts the next line with it.
 * Every call of `takeLine` adds one line, so an empty paragraph still has its height.
 */
#include "platform/render/TextLayout.h"

#include "platform/core/Utf8.h"
#include "platform/render/Font.h"

namespace quillmora {
namespace {

bool isChinese(char32_t code) {
    return code >= 0x2e80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The space stands among these so that spaces stay at the end of a line and never begin the
    // next one after a wrap.
    constexpr std::u32string_view closing = U" ,.!?:;)，。！？：；、）》”";
    return closing.find(after) == closing.npos &&
           (before == ' ' || before == '-' || isChinese(before) || isChinese(after));
}

/// Adds as much of the paragraph as fits to the layout as a line, and gives back the rest.
std::u32string_view takeLine(TextLayout& layout, std::u32string_view rest, double wrapWidth) {
    TextLayout::Line& line = layout.lines.emplace_back();
    // 0 means that no break was found yet; a real one is at least 1.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const double advance = font().advance(rest[i]) * layout.fontSize;
        if (i > 0 && mayBreakBetween(rest[i - 1], rest[i]))
            lastBreak = i;
        // A space never wraps, it may hang over the edge. The first letter is taken however narrow
        // the line is, so each call makes progress and the caller's loop ends.
        if (wrapWidth > 0 && i > 0 && rest[i] != ' ' && line.width + advance > wrapWidth) {
            layout.splitsWord |= lastBreak == 0;
            const std::size_t taken = lastBreak == 0 ? i : lastBreak;
            // Takes back the letters after the break, then the spaces before it. With letters 10
            // wide and a width of 35, "ab cd" overflows at "c": the space goes, the line keeps
            // "ab" with a width of 20, and "cd" is returned.
            while (line.letters.size() > taken ||
                   (!line.letters.empty() && line.letters.back().code == ' ')) {
                line.width = line.letters.back().x;
                line.letters.pop_back();
            }
            return rest.substr(taken);
        }
        line.letters.push_back({rest[i], line.width});
        line.width += advance;
    }
    return {};
}

} // namespace

double TextLayout::lineHeight() const {
    return fontSize * 1.2;
}

double TextLayout::ascent() const {
    // Puts capitals and figures in the middle of the line.
    return fontSize * 0.95;
}

TextLayout layOutText(std::string_view text, double fontSize, double wrapWidth) {
    TextLayout layout{.fontSize = fontSize};
    const std::u32string codes = decodeUtf8(text);
    // `<=` gives an empty text one line, and a text that ends in a line feed an empty last one.
    for (std::size_t start = 0; start <= codes.size();) {
        const std::size_t end = std::min(codes.find('\n', start), codes.size());
        std::u32string_view rest = std::u32string_view(codes).substr(start, end - start);
        do {
            rest = takeLine(layout, rest, wrapWidth);
            layout.size.width = std::max(layout.size.width, layout.lines.back().width);
        } while (!rest.empty());
        start = end + 1;
    }
    layout.size.height = layout.lineHeight() * static_cast<double>(layout.lines.size());
    return layout;
}

} // namespace quillmora
