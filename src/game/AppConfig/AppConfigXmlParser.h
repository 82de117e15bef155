#pragma once

#include <memory>
#include <string_view>

#include "game/Models/AppConfig.h"

namespace Vexo {

// Reads the catalogue from the "app-config" XML text: every "exploit" element becomes an
// achievement and every "world" element a world, at any depth and in document order. Comments
// are ignored wherever they stand.
class AppConfigXmlParser {
public:
    // Throws std::invalid_argument, naming the element, for malformed XML, a missing required
    // attribute or child element, a required integer that is not one, or text standing among
    // child elements. No partial catalogue results.
    static std::shared_ptr<AppConfig> Parse(std::string_view fileContent);
};

}  // namespace Vexo
