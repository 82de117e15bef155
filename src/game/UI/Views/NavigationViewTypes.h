#pragma once

namespace Vexo {

// Makes the view classes of the popups around the settings overlay (rules, leave
// confirmation, rate app, cross-promotion, preferences, developer tools) known to the
// view-template loader.
void RegisterNavigationViewTypes();

}  // namespace Vexo
