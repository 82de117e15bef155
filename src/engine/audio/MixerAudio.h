#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Vexo::Engine {

class MixerLibrary;

// The SDL_mixer device: each voice is one mixer channel of its own.
class MixerAudio final : public IAudioBackend {
public:
    // Plays through `mixer`, whose device OpenDevice opened.
    explicit MixerAudio(const MixerLibrary& mixer);

    // Opens the audio device through `mixer`; false (logged) when the library could not be
    // opened or the device refuses, and then the game stays silent.
    static bool OpenDevice(const MixerLibrary& mixer);

    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetMuted(int voice, bool muted) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;

private:
    const MixerLibrary& mix_;
    std::vector<bool> used_;
    // Clips stay alive while their channel may still read them.
    std::vector<std::shared_ptr<AudioClip>> playing_;
};

}  // namespace Vexo::Engine
