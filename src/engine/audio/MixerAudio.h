#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Vexo::Engine {

// The SDL_mixer device: each voice is one mixer channel of its own.
class MixerAudio final : public IAudioBackend {
public:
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
    std::vector<bool> used_;
    // Clips stay alive while their channel may still read them.
    std::vector<std::shared_ptr<AudioClip>> playing_;
};

}  // namespace Vexo::Engine
