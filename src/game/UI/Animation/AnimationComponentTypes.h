#pragma once

namespace Vexo {

// Makes the animation components and the text and layout effects known to the view
// templates by their class names. Called once before the first template loads.
void RegisterAnimationComponentTypes();

}  // namespace Vexo
