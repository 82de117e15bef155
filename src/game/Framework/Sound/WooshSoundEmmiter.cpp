/*
 * Plays one fixed sound from the enable and disable hooks, each gated by its own flag.
 */
#include "game/Framework/Sound/WooshSoundEmmiter.h"

#include "game/Framework/Sound/Sound.h"

namespace Vexo {

void WooshSoundEmmiter::OnEnable() {
    if (emitOnEnable) Sound::Play("woosh");
}

void WooshSoundEmmiter::OnDisable() {
    if (emitOnDisable) Sound::Play("woosh");
}

}  // namespace Vexo
