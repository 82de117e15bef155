#include "game/Framework/Pooling/TemplateTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateLoader.h"
#include "game/Framework/Localization/LocalizeText.h"
#include "game/Framework/SceneView.h"
#include "game/Framework/Sound/ClickSoundEmmiter.h"
#include "game/Framework/Sound/WooshSoundEmmiter.h"
#include "game/Loading/LoadingView.h"
#include "game/UI/Animation/AnimationComponentTypes.h"

namespace Vexo {

void RegisterTemplateTypes() {
    static const bool registered = [] {
        // Each group of classes keeps its own list; views add theirs here.
        Engine::ComponentTypes::Register<SceneView>();
        RegisterAnimationComponentTypes();
        Engine::ComponentTypes::Register<LocalizeText>();
        Engine::ComponentTypes::Register<ClickSoundEmmiter>();
        Engine::ComponentTypes::Register<WooshSoundEmmiter>();
        Engine::ComponentTypes::Register<LoadingView>();
        return true;
    }();
    (void)registered;
}

}  // namespace Vexo
