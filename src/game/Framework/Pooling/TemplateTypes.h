#pragma once

namespace Vexo {

// Makes the framework's own component classes known to the view-template loader. Every folder
// whose classes templates carry by name keeps a list like this one; the application entry
// calls them all, in order, before the first template loads.
void RegisterFrameworkTypes();

}  // namespace Vexo
