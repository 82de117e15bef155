#pragma once

namespace Vexo {

// The world map's component classes that view templates name.
void RegisterWorldMapComponentTypes();

}  // namespace Vexo
