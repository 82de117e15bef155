#pragma once

namespace Vexo {

// Makes the tracking-consent view known to the view-template loader.
void RegisterAnalyticsTypes();

}  // namespace Vexo
