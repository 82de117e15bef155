/*
 * Registers both sound emitter classes with the engine's component registry through one templated
 * call per type.
 */
#include "game/Framework/Sound/SoundTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Framework/Sound/ClickSoundEmmiter.h"
#include "game/Framework/Sound/WooshSoundEmmiter.h"

namespace Vexo {

void RegisterSoundTypes() {
    Engine::ComponentTypes::Register<ClickSoundEmmiter>();
    Engine::ComponentTypes::Register<WooshSoundEmmiter>();
}

}  // namespace Vexo
