/*
 * Rewrites a C++ qualified name with dots, but only outside template arguments.
 */
#include "engine/core/TypeName.h"

namespace Vexo::Engine::detail {

std::string DottedName(std::string_view qualified) {
    std::string out;
    out.reserve(qualified.size());
    int depth = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Depth counts open angle brackets: "Vexo::Box<Vexo::Item>" becomes
        // "Vexo.Box<Vexo::Item>", and a single colon is copied unchanged.
        if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out.push_back('.');
            ++i;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace Vexo::Engine::detail
