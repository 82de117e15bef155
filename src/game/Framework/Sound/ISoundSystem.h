#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/Framework/Disposables/DisposableAction.h"

namespace Vexo {

// Plays sounds by key: music on one looping source, effects on a pool of five. Music and
// effects each have a switch, taken from the saved preferences by InitAsync.
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;

    virtual Task<void> InitAsync(std::string defaultBackgroundMusicTrack, std::string clickTrack) = 0;
    virtual void SwitchMusic(bool value) = 0;
    virtual void SwitchSound(bool value) = 0;
    virtual void PlayClick() = 0;
    virtual void Play(const std::string& key, bool looped) = 0;
    virtual bool IsPlaying(const std::string& key) = 0;
    virtual void StopAll() = 0;
    virtual void Stop(const std::string& key) = 0;
    // Mutes music and effects until disposed.
    virtual DisposableAction MuteScope() = 0;
    // Mutes the effects only until disposed.
    virtual DisposableAction MuteSoundsScope() = 0;
    // Pauses the source that holds the key's clip until disposed; none when no source holds it.
    virtual std::optional<DisposableAction> PauseScope(const std::string& key) = 0;
};

}  // namespace Vexo
