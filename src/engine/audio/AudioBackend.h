#pragma once

#include <memory>

namespace Vexo::Engine {

class AudioClip;

// Where audio sources send their sound: the SDL_mixer device, or a simulation that follows
// the clock when there is no device (headless runs, tests). A voice is one source's slot.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    virtual void Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetMuted(int voice, bool muted) = 0;
    // Playing means started, not yet finished or stopped, and not paused; muted still plays.
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsPaused(int voice) const = 0;
};

// The backend in use: the device when it opened, otherwise the simulation.
class Audio {
public:
    static IAudioBackend& Backend();
    // Tries to open the audio device once; answers whether sound reaches the speakers.
    static bool OpenDevice();
    static bool IsDeviceOpen();
    // Replaces the backend (tests install a simulation of their own); none restores default.
    static void Install(std::shared_ptr<IAudioBackend> backend);
};

}  // namespace Vexo::Engine
