/*
 * Plays keyed sounds by looking up a clip and channel in the SoundLibrary and picking a source for
 * that channel. InitAsync must finish first, since Play, Stop, IsPlaying and PauseScope do nothing
 * without the library. The two switches gate Play and act on the sources: music is paused, effects
 * are muted. The scopes build on these same switches and sources, and undo their change when
 * disposed.
 */
#include "game/Framework/Sound/SoundSystem.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {
namespace {

constexpr std::string_view Name = "SoundSystem";

std::string ClipName(const Engine::AudioSource& source) {
    return source.Clip() ? source.Clip()->Name() : std::string("null");
}

// The scene object owns the source, so callers keep the result as a Ref, which can be tested after
// the object is destroyed.
Engine::AudioSource& MakeSource(std::string name, bool loop) {
    auto& object = Engine::SceneObject::Create(std::move(name), nullptr, Engine::TransformKind::Plain);
    object.DontDestroyOnLoad();
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetLoop(loop);
    return source;
}

}  // namespace

SoundSystem::SoundSystem()
    : stateProvider_(Services::GetService<IGameStateProvider>()),
      configProvider_(Services::GetService<IConfigProvider>()) {}

// A music source made anew has no clip, so the next SwitchMusic(true) starts the default track on
// it.
Engine::AudioSource& SoundSystem::MusicAudioSource() {
    if (!musicAudioSource_) musicAudioSource_ = &MakeSource("MusicAudioSource", true);
    return *musicAudioSource_;
}

const std::array<Engine::Ref<Engine::AudioSource>, SoundSystem::EffectSourceCount>&
SoundSystem::SoundAudioSources() {
    if (!soundSourcesMade_) {
        soundSourcesMade_ = true;
        for (std::size_t i = 0; i < EffectSourceCount; ++i) {
            soundAudioSources_[i] = &MakeSource("SoundAudioSources " + std::to_string(i), false);
        }
    }
    // A source destroyed by someone else is made again rather than left dangling.
    for (std::size_t i = 0; i < EffectSourceCount; ++i) {
        if (!soundAudioSources_[i]) {
            soundAudioSources_[i] = &MakeSource("SoundAudioSources " + std::to_string(i), false);
            // A replacement needs the current switch applied here, because SwitchSound set it only
            // on the source that is gone.
            soundAudioSources_[i]->SetMute(!soundFxEnabled_);
        }
    }
    return soundAudioSources_;
}

bool SoundSystem::IsReady(const char* request) const {
    if (soundLibrary_) return true;
    Debug::LogWarning(fmt::format("[{0}] {1} before the sound library is loaded: dropped", Name, request));
    return false;
}

// The library is published only after the clips and the saved state have loaded, so requests made
// during the awaits are still dropped. It must be set before SwitchMusic, whose Play of the
// default track needs it.
Task<void> SoundSystem::InitAsync(std::string defaultBackgroundMusicTrack, std::string clickTrack) {
    defaultBackgroundMusicTrack_ = std::move(defaultBackgroundMusicTrack);
    clickTrack_ = std::move(clickTrack);
    auto library = co_await configProvider_->LoadConfigAsync<SoundLibrary>();
    if (!library) throw std::runtime_error("[SoundSystem] The sound library is missing");
    co_await library->LoadClipsAsync();
    auto state = co_await stateProvider_->LoadStateAsync();
    soundLibrary_ = std::move(library);
    musicEnabled_ = state->GamePreferences.MusicEnabled;
    soundFxEnabled_ = state->GamePreferences.SoundFxEnabled;
    SwitchMusic(musicEnabled_);
    SwitchSound(soundFxEnabled_);
}

// Changes the running state only and saves no preference. Pausing keeps the clip and position, so
// switching back on resumes the same track; the default starts only if no clip was set, as when
// the game began with music off.
void SoundSystem::SwitchMusic(bool value) {
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{0}] switch music: {1}", Name, Engine::BoolText(value)));
    }
    // Must come before the Play below, which drops music while this flag is false.
    musicEnabled_ = value;
    auto& music = MusicAudioSource();
    if (value) {
        music.UnPause();
        if (!music.Clip()) Play(defaultBackgroundMusicTrack_, true);
    } else {
        music.Pause();
    }
}

void SoundSystem::SwitchSound(bool value) {
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{0}] switch sound: {1}", Name, Engine::BoolText(value)));
    }
    soundFxEnabled_ = value;
    // Muting does not stop an effect: it runs on silently and is heard again if the switch returns
    // before it ends.
    for (const auto& source : SoundAudioSources()) source->SetMute(!value);
}

void SoundSystem::PlayClick() {
    Play(clickTrack_, false);
}

void SoundSystem::Play(const std::string& key, bool looped) {
    if (IsDebugging) Debug::Log(fmt::format("[{0}] Play({1}, {2})", Name, key, Engine::BoolText(looped)));
    if (!IsReady("Play")) return;
    // The lookup comes before the switch checks because the entry's channel decides which switch
    // applies. An unknown key is logged by the library.
    const auto entry = soundLibrary_->Get(key);
    if (!entry) return;
    if (entry->channel == SoundChannel::Music) {
        // The request is dropped, not queued: when music returns, SwitchMusic resumes the earlier
        // clip, or the default if there was none.
        if (!musicEnabled_) {
            if (IsDebugging) {
                Debug::Log(fmt::format("[{0}] Play({1}, {2}) => return MusicEnabled={3}", Name, key,
                                       Engine::BoolText(looped), Engine::BoolText(musicEnabled_)));
            }
            return;
        }
        auto& music = MusicAudioSource();
        // Asking again for the track already set on the looping source returns here, so a repeat
        // does not start it over.
        if (music.Clip() == entry->clip && music.Loop()) {
            if (IsDebugging) {
                Debug::Log(fmt::format("[{0}] Play({1}, {2}) => return clip={3} loop={4}", Name, key,
                                       Engine::BoolText(looped), ClipName(music),
                                       Engine::BoolText(music.Loop())));
            }
            return;
        }
    } else if (!soundFxEnabled_) {
        if (IsDebugging) {
            Debug::Log(fmt::format("[{0}] Play({1}, {2}) => return SoundFxEnabled={3}", Name, key,
                                   Engine::BoolText(looped), Engine::BoolText(soundFxEnabled_)));
        }
        return;
    }
    auto* source = GetSource(entry->channel);
    source->SetClip(entry->clip);
    source->SetLoop(looped);
    source->Play();
}

// Music has one source, so a new track replaces the old one. Effects take the first idle slot:
// with 0 and 1 playing, slot 2 is used.
Engine::AudioSource* SoundSystem::GetSource(SoundChannel channel) {
    if (channel == SoundChannel::Music) return &MusicAudioSource();
    const auto& sources = SoundAudioSources();
    for (const auto& source : sources) {
        if (!source->IsPlaying()) return source.Get();
    }
    // All five are busy: the oldest slot gives way.
    return sources[0].Get();
}

Engine::AudioSource* SoundSystem::GetSourceByKey(const std::string& key) {
    if (!soundLibrary_) return nullptr;
    const auto entry = soundLibrary_->Get(key);
    // Without the null check, a key whose clip failed to load would match a source that has no
    // clip yet.
    if (!entry || !entry->clip) return nullptr;
    if (entry->channel == SoundChannel::Music) {
        auto& music = MusicAudioSource();
        return music.Clip() == entry->clip ? &music : nullptr;
    }
    // Sources are matched by clip, and a finished effect keeps its clip, so the source found may
    // be idle; IsPlaying therefore asks it as well.
    for (const auto& source : SoundAudioSources()) {
        if (source->Clip() == entry->clip) return source.Get();
    }
    return nullptr;
}

bool SoundSystem::IsPlaying(const std::string& key) {
    if (!IsReady("IsPlaying")) return false;
    auto* source = GetSourceByKey(key);
    return source != nullptr && source->IsPlaying();
}

// Needs no library: it works on the sources directly and makes them if they are missing.
void SoundSystem::StopAll() {
    if (IsDebugging) Debug::Log("[SoundSystem] StopAll()");
    for (const auto& source : SoundAudioSources()) source->Stop();
    MusicAudioSource().Stop();
}

void SoundSystem::Stop(const std::string& key) {
    if (IsDebugging) Debug::Log("[SoundSystem] Stop(" + key + ")");
    if (!IsReady("Stop")) return;
    if (auto* source = GetSourceByKey(key)) source->Stop();
}

DisposableAction SoundSystem::MuteScope() {
    // Read before muting, because disposal writes these values back, over any switch made in
    // between. Nested scopes must close innermost first: the outer one reads on, the inner one
    // reads off; closing the inner keeps music off and closing the outer turns it on.
    const bool music = musicEnabled_;
    const bool sound = soundFxEnabled_;
    return DisposableAction::Scope(
        [this] {
            if (IsDebugging) Debug::Log("[SoundSystem] Mute()");
            SwitchMusic(false);
            SwitchSound(false);
        },
        [this, music, sound] {
            if (IsDebugging) Debug::Log("[SoundSystem] UnMute()");
            SwitchMusic(music);
            SwitchSound(sound);
        });
}

DisposableAction SoundSystem::MuteSoundsScope() {
    // Holds the effects switch only, so a music switch made during the scope stays as it is.
    const bool sound = soundFxEnabled_;
    return DisposableAction::Scope(
        [this] {
            if (IsDebugging) Debug::Log("[SoundSystem] MuteSounds()");
            SwitchSound(false);
        },
        [this, sound] {
            if (IsDebugging) Debug::Log("[SoundSystem] UnMuteSounds()");
            SwitchSound(sound);
        });
}

std::optional<DisposableAction> SoundSystem::PauseScope(const std::string& key) {
    if (!IsReady("PauseScope")) return std::nullopt;
    // Held as a Ref because the source may be destroyed before the scope is disposed; the check in
    // the second action then skips the resume.
    Engine::Ref<Engine::AudioSource> source = GetSourceByKey(key);
    if (!source) return std::nullopt;
    return DisposableAction::Scope(
        [source, key] {
            if (IsDebugging) Debug::Log("[SoundSystem] Pause(" + key + ")");
            source->Pause();
        },
        [source, key] {
            if (IsDebugging) Debug::Log("[SoundSystem] UnPause(" + key + ")");
            if (source) source->UnPause();
        });
}

}  // namespace Vexo
