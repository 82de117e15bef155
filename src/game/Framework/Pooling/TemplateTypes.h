#pragma once

namespace Vexo {

// Makes the game's component classes known to the view-template loader: every class that a
// template carries by name (views and their parts, canvas animations) is listed in
// TemplateTypes.cpp. The spawner calls it once; a class spawned by type is known anyway.
void RegisterTemplateTypes();

}  // namespace Vexo
