#pragma once

namespace Vexo {

// Lets the settings overlay and the achievements follow what the level rules ask of them.
// Called once at start-up, after the shared data service is registered.
void SubscribeModulesToGameplay();

}  // namespace Vexo
