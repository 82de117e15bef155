/*
 * Builds the escaped text byte by byte, so a multi-byte UTF-8 character becomes one escape for
 * each of its bytes.
 */
#include "engine/net/UrlEscape.h"

namespace Vexo::Engine {

std::string UrlEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '_' || c == '.') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            // High half first: 'é' is C3 A9 in UTF-8 and becomes "%c3%a9".
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

}  // namespace Vexo::Engine
