#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Vexo::Engine {

class AudioClip;

// Plays one clip at a time on a voice of the installed audio backend. The clip stays assigned
// after it finishes or is stopped, until another one is given. Playing means started, not yet
// finished or stopped, and not paused; a muted source still plays.
class AudioSource final : public ComponentOf<AudioSource> {
public:
    static constexpr std::string_view Name = "AudioSource";

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // The backend voice this source plays on (-1 before its first play), for diagnostics.
    int VoiceId() const { return voice_; }

protected:
    void OnDestroy() override;

private:
    int Voice();
    void CloseVoice();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    int voice_ = -1;
};

}  // namespace Vexo::Engine
