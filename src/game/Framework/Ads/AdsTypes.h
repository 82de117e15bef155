#pragma once

namespace Vexo {

// Makes the ads' template components known to the view-template loader.
void RegisterAdsTypes();

}  // namespace Vexo
