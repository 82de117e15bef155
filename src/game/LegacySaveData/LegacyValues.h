#pragma once

#include <string_view>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/LegacySaveData/ILegacySaveData.h"

namespace Vexo {

// The "bonus" file: the three bonus counts, which replace the state's.
struct Bonus final : ILegacySaveData {
    int letter = 0;
    int bomb = 0;
    int definition = 0;

    void Apply(GameState& state) override;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("letter", &Bonus::letter), Engine::Field("bomb", &Bonus::bomb),
                               Engine::Field("definition", &Bonus::definition));
    }
};

// The "chest_explanation" file: "true" when the chest explanation was shown. It never clears
// the state's flag.
struct ChestExplanation final : ILegacySaveData {
    bool wasShown = false;

    explicit ChestExplanation(bool shown) : wasShown(shown) {}
    static ChestExplanation FromText(std::string_view text) { return ChestExplanation(text == "true"); }
    void Apply(GameState& state) override;
};

// The "userNotation" file: "true" when the rate-app prompt was shown. It never clears the
// state's flag.
struct RateApp final : ILegacySaveData {
    bool wasShown = false;

    explicit RateApp(bool shown) : wasShown(shown) {}
    static RateApp FromText(std::string_view text) { return RateApp(text == "true"); }
    void Apply(GameState& state) override;
};

// The "credits" file: the question stock, set through the state's refill rules.
struct Credits final : ILegacySaveData {
    int questions = 0;

    explicit Credits(int value) : questions(value) {}
    void Apply(GameState& state) override;
};

}  // namespace Vexo
