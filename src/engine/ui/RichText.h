#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace Vexo::Engine {

// A stretch of text with one look, as the rich-text tags leave it.
struct RichTextRun {
    std::string text;  // UTF-8
    Color color;
    float sizeFactor = 1.0f;    // of the text's font size
    float absoluteSize = 0.0f;  // points, when a <size=N> without % set it
    std::uint8_t style = 0;     // FontStyle bits
    bool operator==(const RichTextRun&) const = default;
};

// Splits `text` at the tags <color=#rrggbb[aa]>, <size=N%>, <size=N>, <b>, <i> and their closing
// forms. A tag that is not one of these, or is malformed, stays in the text as written; a
// closing tag with nothing open is dropped. With `rich` off the whole text is one run.
std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor, std::uint8_t baseStyle,
                                       bool rich);

// Decodes UTF-8 into code points; an invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Vexo::Engine
