#include "game/Framework/Pooling/TemplateTypes.h"

#include "engine/scene/TemplateLoader.h"

namespace Vexo {

void RegisterTemplateTypes() {
    static const bool registered = [] {
        // One line per class, for example:
        //   Engine::ComponentTypes::Register<AnimationCanvasPopupShop>();
        return true;
    }();
    (void)registered;
}

}  // namespace Vexo
