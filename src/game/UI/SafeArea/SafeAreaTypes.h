#pragma once

namespace Vexo {

// Makes the safe-area view and the template helpers (the safe-area components, the toggle
// helper) known to the view-template loader.
void RegisterSafeAreaTypes();

}  // namespace Vexo
