#pragma once

#include "game/Framework/SaveSystem/ISaveSystem.h"

namespace Vexo {

// The registered ISaveSystem over the engine's preference store. Every call fetches
// IJsonService from Services afresh. Buffered writes stay in the store until it is flushed
// (the router flushes on every route); a flushed save (the game state's, so a finished level
// or a purchase is never lost to a kill) is on disk before it reports success. A write or
// flush the store refuses is reported as false. While the store is not on its file (a full
// disk, a read-only folder), a flushed save first tries the file again; when that fails the
// record is kept in the store's memory, so the game goes on, and the save answers false.
class PreferencesSaveSystem final : public ISaveSystem {
public:
    static inline bool IsDebugging = false;

    bool KeepAside(std::string_view key, std::string_view asideKey) override;

protected:
    void LoadCore(std::string_view key, std::string_view typeName, const TextReader& read) override;
    bool SaveCore(std::string_view key, std::string_view typeName, const TextWriter& write,
                  Durability durability) override;
};

}  // namespace Vexo
