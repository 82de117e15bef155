#pragma once

namespace Vexo {

// Makes the sound's template components (the click and whoosh emitters) known to the
// view-template loader.
void RegisterSoundTypes();

}  // namespace Vexo
