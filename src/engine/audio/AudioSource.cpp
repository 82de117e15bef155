/*
 * Keeps a source's clip, loop and mute settings and forwards playback to a backend voice, opened
 * at the first Play and held until the source is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"

namespace Vexo::Engine {

// The voice is left out: a copy opens its own, so neither source closes the other's.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), clip_(other.clip_), loop_(other.loop_), mute_(other.mute_) {}

AudioSource::~AudioSource() {
    CloseVoice();
}

int AudioSource::Voice() {
    if (voice_ < 0) {
        voice_ = Audio::Backend().OpenVoice();
        // A mute set before the voice existed was only stored, so it is applied now.
        Audio::Backend().SetMuted(voice_, mute_);
    }
    return voice_;
}

void AudioSource::CloseVoice() {
    if (voice_ < 0) return;
    Audio::Backend().CloseVoice(voice_);
    // Back to -1, so the destructor's call after OnDestroy does nothing.
    voice_ = -1;
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ >= 0) Audio::Backend().SetMuted(voice_, mute);
}

void AudioSource::Play() {
    Audio::Backend().Play(Voice(), clip_, loop_);
}

void AudioSource::Stop() {
    if (voice_ >= 0) Audio::Backend().Stop(voice_);
}

void AudioSource::Pause() {
    if (voice_ >= 0) Audio::Backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_ >= 0) Audio::Backend().Resume(voice_);
}

bool AudioSource::IsPlaying() const {
    return voice_ >= 0 && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::OnDestroy() {
    CloseVoice();
}

}  // namespace Vexo::Engine
