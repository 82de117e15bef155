#pragma once

#include <optional>
#include <string_view>

#include "game/Framework/Controller/Controller.h"
#include "game/Models/Chest.h"

namespace Vexo {

// What the chest popup shows: no chest and no flag explains chests; a chest with true shows
// the rewards it gives, with false the locked (or already opened) chest.
struct ChestPopupInput {
    std::optional<Chest> chest;
    std::optional<bool> canCollect;
};

// One of the three chest screens. It only shows: granting the rewards and marking the chest
// opened is the map's work. The result is never set.
class ChestPopupController final : public Controller<ChestPopupController, bool, ChestPopupInput> {
public:
    static constexpr std::string_view TypeName = "ChestPopupController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
