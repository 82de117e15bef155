#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Vexo::Engine::DateText {

// Saved dates are UTC text in the invariant general form "MM/dd/yyyy HH:mm:ss", whole seconds
// (fractions are dropped, not rounded): "03/07/2024 14:05:09".
std::string Format(DateTime date);

// A lenient reader for dates written by us, by older builds or by the backend:
//   M/d/yyyy, M/d/yyyy H:mm, M/d/yyyy H:mm:ss[.fffffff], each with an optional AM/PM;
//   yyyy-MM-dd or yyyy/MM/dd, optionally with 'T' or a blank and H:mm[:ss[.fffffff]];
//   an optional zone at the end ("Z", "+02:00", "-0500"), which converts the time to UTC.
// Surrounding blanks are ignored; anything else, or an impossible date, gives none.
std::optional<DateTime> TryParse(std::string_view text);

// As TryParse, but text that does not read as a date gives 0001-01-01 00:00:00.
DateTime Parse(std::string_view text);

}  // namespace Vexo::Engine::DateText
