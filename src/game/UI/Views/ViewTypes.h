#pragma once

namespace Vexo {

// Makes the level screen's view classes known to the view-template loader.
void RegisterViewTypes();

}  // namespace Vexo
