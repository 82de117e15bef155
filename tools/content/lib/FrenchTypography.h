#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vexo::Authoring {

// The French typesetting rules every text the player reads must follow: a narrow no-break space
// (U+202F) before « ! ? ; », a no-break space (U+00A0) before « : » and « % », a no-break space
// (either) between the groups of a number and inside « guillemets », the typographic apostrophe
// ’ and the ellipsis …. Mark-up and placeholders are not text: they are set aside first.
//
// Answers one line per fault, naming the rule and the few characters around it; none when the
// text is right.
std::vector<std::string> FindTypographyFaults(std::string_view text);

}  // namespace Vexo::Authoring
