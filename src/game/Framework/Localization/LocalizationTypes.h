#pragma once

namespace Vexo {

// Makes the localisation's template components known to the view-template loader.
void RegisterLocalizationTypes();

}  // namespace Vexo
