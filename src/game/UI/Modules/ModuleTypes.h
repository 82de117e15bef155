#pragma once

namespace Vexo {

// Makes the view class of the overlay laid over every screen (the settings overlay) known to
// the view-template loader.
void RegisterModuleTypes();

}  // namespace Vexo
