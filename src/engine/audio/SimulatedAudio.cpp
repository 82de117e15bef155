/*
 * Computes each answer about a voice from a few stored times and the clock, so nothing has to be
 * ticked and a clip simply runs out. Play stamps the start, Pause the moment of freezing, and
 * Resume moves the start forward; the queries subtract these stamps. An id that is not in the map
 * reads as not playing, not paused, not muted and at position 0.
 */
#include "engine/audio/SimulatedAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {
namespace {
double Now() {
    return Time::Clock().RealtimeSinceStartup();
}
}  // namespace

int SimulatedAudio::OpenVoice() {
    const int id = next_++;
    voices_[id] = Voice{};
    return id;
}

void SimulatedAudio::CloseVoice(int voice) {
    voices_.erase(voice);
}

void SimulatedAudio::Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop) {
    auto& v = voices_[voice];
    v.clip = clip;
    v.loop = loop;
    v.started = clip != nullptr;
    v.paused = false;
    v.startedAt = Now();
}

void SimulatedAudio::Stop(int voice) {
    auto& v = voices_[voice];
    v.started = false;
    v.paused = false;
}

void SimulatedAudio::Pause(int voice) {
    auto& v = voices_[voice];
    if (!v.started || v.paused || Finished(v)) return;
    v.paused = true;
    v.pausedAt = Now();
}

// Shifts the start by the time spent paused: started at 10, paused at 12 and resumed at 15,
// startedAt becomes 13 and the position is still 2.
void SimulatedAudio::Resume(int voice) {
    auto& v = voices_[voice];
    if (!v.paused) return;
    v.paused = false;
    v.startedAt += Now() - v.pausedAt;
}

void SimulatedAudio::SetMuted(int voice, bool muted) {
    voices_[voice].muted = muted;
}

// A voice that was never started or was stopped counts as finished; a started one that loops or
// has no clip never does.
bool SimulatedAudio::Finished(const Voice& v) const {
    if (!v.started || v.loop || !v.clip) return !v.started;
    const double at = v.paused ? v.pausedAt : Now();
    return at - v.startedAt >= v.clip->Length();
}

bool SimulatedAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const auto& v = it->second;
    return v.started && !v.paused && !Finished(v);
}

bool SimulatedAudio::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

bool SimulatedAudio::IsMuted(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.muted;
}

double SimulatedAudio::Position(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.started) return 0.0;
    const auto& v = it->second;
    double at = (v.paused ? v.pausedAt : Now()) - v.startedAt;
    if (v.clip && v.clip->Length() > 0.0) {
        // Wraps into the current round: 5 seconds into a looping 2-second clip gives 1.
        if (v.loop) {
            while (at >= v.clip->Length()) at -= v.clip->Length();
        } else if (at > v.clip->Length()) {
            at = v.clip->Length();
        }
    }
    return at;
}

}  // namespace Vexo::Engine
