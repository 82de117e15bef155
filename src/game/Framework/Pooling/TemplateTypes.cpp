#include "game/Framework/Pooling/TemplateTypes.h"

#include "engine/scene/TemplateLoader.h"
#include "game/UI/Animation/AnimationComponentTypes.h"

namespace Vexo {

void RegisterTemplateTypes() {
    static const bool registered = [] {
        // Each group of classes keeps its own list; views add theirs here.
        RegisterAnimationComponentTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace Vexo
