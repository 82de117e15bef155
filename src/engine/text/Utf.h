#pragma once

#include <string>
#include <string_view>

namespace Vexo::Engine {

// Text is UTF-8 at rest and across interfaces; the game's letter rules count 16-bit code units,
// so records convert at their boundary with these two. Malformed input never throws: a broken
// UTF-8 sequence or a lone surrogate becomes U+FFFD, one per bad sequence.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Decodes the scalar value that starts at byte `i` and moves `i` past it; a malformed sequence
// gives U+FFFD and moves past at least one byte.
char32_t DecodeUtf8At(std::string_view utf8, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The invariant upper case: the simple Unicode mapping applied to each 16-bit code unit on its
// own. No locale, no accent folding, no change of length ("ß" stays "ß", "é" becomes "É");
// surrogate halves are left as they are.
char16_t ToUpperInvariant(char16_t c);
std::u16string ToUpperInvariant(std::u16string_view text);
// The same rule over UTF-8 text (converted through UTF-16, so code units are what count).
std::string ToUpperInvariant(std::string_view utf8);

}  // namespace Vexo::Engine
