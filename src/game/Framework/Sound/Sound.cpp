/*
 * Forwards to the ISoundSystem found at each call and keeps no state.
 */
#include "game/Framework/Sound/Sound.h"

#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"

namespace Vexo {
namespace {
ISoundSystem& System() {
    return *Services::GetService<ISoundSystem>();
}
}  // namespace

void Sound::PlayClick() {
    System().PlayClick();
}

// Always asks for a single, unlooped play.
void Sound::Play(const std::string& key) {
    System().Play(key, false);
}

bool Sound::IsPlaying(const std::string& key) {
    return System().IsPlaying(key);
}

void Sound::Stop(const std::string& key) {
    System().Stop(key);
}

// Both actions copy the key, because the scope can outlive the caller's string.
DisposableAction Sound::PlayScope(const std::string& key) {
    return DisposableAction::Scope([key] { Play(key); }, [key] { Stop(key); });
}

}  // namespace Vexo
