#pragma once

#include <string>
#include <string_view>

namespace Vexo::Engine {

// Standard Base64 with padding (RFC 4648).
std::string Base64Encode(std::string_view bytes);

}  // namespace Vexo::Engine
