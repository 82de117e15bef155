#pragma once

#include <string>
#include <string_view>

namespace Vexo::Engine {

// Every occurrence of `from` in `text` replaced by `to`, left to right, never inside what was
// put in; an empty `from` changes nothing.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace Vexo::Engine
