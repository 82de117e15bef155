#pragma once

#include <string_view>

namespace Vexo::Engine {
class PreferenceStore;
}

namespace Vexo {

// The interstitial pacing counter: the integer preference "mission". Every level's grid view
// counts one up when it starts; the world map's ad check reads it and sets it back. An absent
// or non-integer value reads 0. Writes go to the store at once; the store's own flush makes
// them durable.
class MissionCounter {
public:
    static constexpr std::string_view Key = "mission";

    // Over the process's preference store.
    MissionCounter();
    explicit MissionCounter(Engine::PreferenceStore& store);

    // Adds one, logs "mission Pub : <new value>" and answers the new value. Saturates at the
    // integer's largest value instead of wrapping round to a negative count.
    int Increment();
    int Value() const;
    // Stores `value` and logs it the same way.
    void Set(int value);

private:
    Engine::PreferenceStore& store_;
};

}  // namespace Vexo
