#pragma once

namespace Vexo {

// Makes the loading screen's template components known to the view-template loader.
void RegisterLoadingTypes();

}  // namespace Vexo
