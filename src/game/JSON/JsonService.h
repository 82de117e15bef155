#pragma once

#include "game/JSON/IJsonService.h"

namespace Vexo {

// The registered IJsonService: both styles over the engine's serialisers, adding no checks of
// its own. Field-style text is indented by four blanks when asked, general text by two.
class JsonService final : public IJsonService {
protected:
    std::string SerializeCore(const Writer& writer, bool useFieldStyle, bool indented) override;
    void DeserializeCore(std::string_view json, bool useFieldStyle, const Reader& reader) override;
};

}  // namespace Vexo
