#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace Vexo::Engine {

// Plays nothing, but keeps each voice's state on the clock's real time exactly as a device
// would: a clip ends after its length unless it loops, pausing freezes its position.
class SimulatedAudio final : public IAudioBackend {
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

    bool IsMuted(int voice) const;
    // Seconds into the clip, for tests.
    double Position(int voice) const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool started = false;
        bool paused = false;
        bool muted = false;
        double startedAt = 0.0;  // real time at which position 0 was (shifted by pauses)
        double pausedAt = 0.0;
    };
    bool Finished(const Voice& voice) const;

    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace Vexo::Engine
