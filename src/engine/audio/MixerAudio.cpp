/*
 * Plays sound through SDL_mixer, picks the process-wide backend and decodes clips.
 * Audio::OpenDevice makes one attempt at the device and, on success, sets up a MixerAudio unless a
 * backend is already present; Backend falls back to a simulation when none is. Voice numbers
 * double as mixer channel numbers and as indexes into used_ and playing_. Clip loading depends on
 * the same open flag, because decoding needs an open mixer.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"

namespace Vexo::Engine {
namespace {

struct AudioState {
    // Kept apart from `open` so that a failed attempt is remembered and not repeated.
    bool tried = false;
    bool open = false;
    std::shared_ptr<IAudioBackend> backend;
};

AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

MixerAudio::MixerAudio(const MixerLibrary& mixer) : mix_(mixer) {}

bool MixerAudio::OpenDevice(const MixerLibrary& mixer) {
    if (!mixer.IsOpen()) {
        Log::Write(LogLevel::Warning, "[Audio] Can't open the mixer library: " + mixer.Error());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(LogLevel::Warning, std::string("[Audio] No audio device: ") + SDL_GetError());
        return false;
    }
    mixer.Init(MIX_INIT_OGG);
    if (mixer.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(LogLevel::Warning, std::string("[Audio] Can't open the mixer: ") + SDL_GetError());
        return false;
    }
    return true;
}

int MixerAudio::OpenVoice() {
    // The lowest free slot is reused first: with voices 0, 1 and 2 open and 1 closed, the next
    // call returns 1, and the one after that grows the list and returns 3.
    for (std::size_t i = 0; i < used_.size(); ++i) {
        if (!used_[i]) {
            used_[i] = true;
            return static_cast<int>(i);
        }
    }
    used_.push_back(true);
    playing_.resize(used_.size());
    // Takes the total number of channels, not the number to add, so it must follow the growth of
    // used_.
    mix_.AllocateChannels(static_cast<int>(used_.size()));
    return static_cast<int>(used_.size() - 1);
}

void MixerAudio::CloseVoice(int voice) {
    if (voice < 0 || voice >= static_cast<int>(used_.size())) return;
    // Halt before releasing the clip: dropping its last reference frees the chunk the channel may
    // be reading.
    mix_.HaltChannel(voice);
    used_[voice] = false;
    playing_[voice].reset();
}

void MixerAudio::Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop) {
    if (voice < 0 || voice >= static_cast<int>(used_.size())) return;
    mix_.HaltChannel(voice);
    // Held until the next Play or CloseVoice on this voice, even after the sound ends. A null clip
    // or one without a chunk just leaves the channel silent.
    playing_[voice] = clip;
    if (!clip || !clip->Chunk()) return;
    // A loop count of -1 repeats without end and 0 plays once; the final -1 sets no time limit.
    if (mix_.PlayChannelTimed(voice, clip->Chunk(), loop ? -1 : 0, -1) < 0) {
        Log::Write(LogLevel::Warning,
                   std::string("[MixerAudio] Can't play ") + clip->Name() + ": " + SDL_GetError());
    }
}

void MixerAudio::Stop(int voice) {
    // SDL_mixer reads channel -1 as every channel, so an unopened voice must not get through; the
    // calls below check for the same reason.
    if (voice >= 0) mix_.HaltChannel(voice);
}

void MixerAudio::Pause(int voice) {
    if (voice >= 0) mix_.Pause(voice);
}

void MixerAudio::Resume(int voice) {
    if (voice >= 0) mix_.Resume(voice);
}

void MixerAudio::SetMuted(int voice, bool muted) {
    if (voice >= 0) mix_.Volume(voice, muted ? 0 : MIX_MAX_VOLUME);
}

bool MixerAudio::IsPlaying(int voice) const {
    // The mixer counts a paused channel as playing, so both states are asked.
    return voice >= 0 && mix_.Playing(voice) != 0 && mix_.Paused(voice) == 0;
}

bool MixerAudio::IsPaused(int voice) const {
    return voice >= 0 && mix_.Playing(voice) != 0 && mix_.Paused(voice) != 0;
}

bool Audio::OpenDevice() {
    auto& state = State();
    if (state.tried) return state.open;
    state.tried = true;
    const MixerLibrary& mixer = MixerLibrary::Main();
    if (!MixerAudio::OpenDevice(mixer)) return false;
    state.open = true;
    if (!state.backend) state.backend = std::make_shared<MixerAudio>(mixer);
    return true;
}

bool Audio::IsDeviceOpen() {
    return State().open;
}

IAudioBackend& Audio::Backend() {
    auto& state = State();
    if (!state.backend) state.backend = std::make_shared<SimulatedAudio>();
    return *state.backend;
}

void Audio::Install(std::shared_ptr<IAudioBackend> backend) {
    State().backend = std::move(backend);
}

AudioClip::AudioClip(std::string name, double lengthSeconds, std::shared_ptr<Mix_Chunk> chunk)
    : name_(std::move(name)), length_(lengthSeconds), chunk_(std::move(chunk)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    if (!std::filesystem::exists(file)) {
        Log::Write(LogLevel::Error, "[AudioClip] Missing sound file: " + file.string());
        return nullptr;
    }
    // Without a device nothing is decoded: the clip has no chunk and a length of 0.0, but a
    // missing file has already been reported above.
    if (!Audio::IsDeviceOpen()) return std::make_shared<AudioClip>(name, 0.0);
    // The device opened through the process's mixer, which is therefore open.
    const MixerLibrary& mixer = MixerLibrary::Main();
    // The final 1 hands the stream to the mixer, which closes it whether or not decoding succeeds.
    Mix_Chunk* raw = mixer.LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
    if (!raw) {
        Log::Write(LogLevel::Error, "[AudioClip] Can't decode " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> chunk(raw, mixer.FreeChunk);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Loading converts samples to the device's format, so the length is worked out from the opened
    // device's spec, not the file's. At 44100 Hz, 2 channels and 16 bits a second takes 176400
    // bytes, so 352800 bytes last 2.0 seconds.
    mixer.QuerySpec(&frequency, &format, &channels);
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    const double length = frequency > 0 && channels > 0 && bytesPerSample > 0
                              ? static_cast<double>(raw->alen) / (frequency * channels * bytesPerSample)
                              : 0.0;
    return std::make_shared<AudioClip>(name, length, std::move(chunk));
}

std::shared_ptr<AudioClip> AudioClip::FromAssetFile(const AssetFile& file) {
    auto clip = Load(file.path);
    // Load reports failure as null; here it becomes an exception naming the asset's key, so a
    // returned clip is never null.
    if (!clip) throw AssetError("[AudioClip] Can't load the sound \"" + std::string(file.key) + "\"");
    return clip;
}

}  // namespace Vexo::Engine
