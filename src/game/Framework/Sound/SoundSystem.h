#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Framework/Sound/SoundLibrary.h"

namespace Vexo {

class IConfigProvider;
class IGameStateProvider;

// The game's sound service. Background music plays on one looping source, effects on a pool
// of five; all six live on scene objects that survive scene loads and are made on first use.
// A request before InitAsync has loaded the library is dropped with a warning.
class SoundSystem final : public ISoundSystem {
public:
    static constexpr std::size_t EffectSourceCount = 5;

    // Switches the verbose lines; nothing in the game sets it.
    inline static bool IsDebugging = false;

    // Takes IGameStateProvider and IConfigProvider from the service locator.
    SoundSystem();

    Task<void> InitAsync(std::string defaultBackgroundMusicTrack, std::string clickTrack) override;
    void SwitchMusic(bool value) override;
    void SwitchSound(bool value) override;
    void PlayClick() override;
    void Play(const std::string& key, bool looped) override;
    bool IsPlaying(const std::string& key) override;
    void StopAll() override;
    void Stop(const std::string& key) override;
    DisposableAction MuteScope() override;
    DisposableAction MuteSoundsScope() override;
    std::optional<DisposableAction> PauseScope(const std::string& key) override;

    bool MusicEnabled() const { return musicEnabled_; }
    bool SoundFxEnabled() const { return soundFxEnabled_; }

    // The sources, made when missing.
    Engine::AudioSource& MusicAudioSource();
    const std::array<Engine::Ref<Engine::AudioSource>, EffectSourceCount>& SoundAudioSources();

private:
    Engine::AudioSource* GetSource(SoundChannel channel);
    Engine::AudioSource* GetSourceByKey(const std::string& key);
    bool IsReady(const char* request) const;

    std::shared_ptr<IGameStateProvider> stateProvider_;
    std::shared_ptr<IConfigProvider> configProvider_;
    std::shared_ptr<SoundLibrary> soundLibrary_;
    std::string defaultBackgroundMusicTrack_;
    std::string clickTrack_;
    bool musicEnabled_ = false;
    bool soundFxEnabled_ = false;
    std::array<Engine::Ref<Engine::AudioSource>, EffectSourceCount> soundAudioSources_;
    bool soundSourcesMade_ = false;
    Engine::Ref<Engine::AudioSource> musicAudioSource_;
};

}  // namespace Vexo
