/*
 * Keeps one integer in the preference store and reads it afresh on each call, so no copy in memory
 * can differ from it.
 */
#include "game/Framework/Ads/MissionCounter.h"

#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Vexo {

MissionCounter::MissionCounter() : MissionCounter(Engine::Preferences::Store()) {}

MissionCounter::MissionCounter(Engine::PreferenceStore& store) : store_(store) {}

int MissionCounter::Value() const {
    return store_.GetInt(Key, 0);
}

int MissionCounter::Increment() {
    const int current = Value();
    // A count of 2147483647, the largest 32-bit int, stays put, as adding one would overflow.
    const int next = current == std::numeric_limits<int>::max() ? current : current + 1;
    Set(next);
    return next;
}

void MissionCounter::Set(int value) {
    store_.SetInt(Key, value);
    Engine::Log::Write(Engine::LogLevel::Info, "mission Pub : " + std::to_string(value));
}

}  // namespace Vexo
