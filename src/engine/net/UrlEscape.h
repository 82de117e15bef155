#pragma once

#include <string>
#include <string_view>

namespace Vexo::Engine {

// Escapes text for a query value: UTF-8 bytes other than letters, digits, '-', '_' and '.'
// become "%xx" in lower-case hexadecimal, and a space becomes "+".
std::string UrlEscape(std::string_view text);

}  // namespace Vexo::Engine
