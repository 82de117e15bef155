#include "game/Models/World.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/text/Parse.h"
#include "engine/text/Utf.h"

namespace Vexo {

namespace {

// Id split at its first UTF-16 code unit, the way the game counts characters.
struct SplitId {
    char16_t first = u'\0';
    std::u16string rest;
};

SplitId Split(const std::string& id) {
    const std::u16string units = Engine::Utf8ToUtf16(id);
    if (units.empty()) return {};
    return {units.front(), units.substr(1)};
}

}  // namespace

char16_t World::Letter() const {
    if (Id.empty()) return u'\0';
    // The first byte decides for ASCII ids, which is every authored id.
    if (static_cast<unsigned char>(Id.front()) < 0x80) return static_cast<char16_t>(Id.front());
    return Split(Id).first;
}

int World::UniverseIndex() const {
    const SplitId split = Split(Id);
    if (split.rest.empty()) return 0;
    const auto number = Engine::TryParseInt(Engine::Utf16ToUtf8(split.rest));
    if (!number) return 0;
    // Universe "-2147483648" would wrap below int; keep the smallest index instead.
    return static_cast<int>(
        std::max<std::int64_t>(static_cast<std::int64_t>(*number) - 1, std::numeric_limits<int>::min()));
}

void World::SetUniverseIndex(int index) {
    const SplitId split = Split(Id);
    std::u16string first;
    if (!Id.empty()) first.push_back(split.first);
    Id = Engine::Utf16ToUtf8(first) + std::to_string(static_cast<std::int64_t>(index) + 1);
}

}  // namespace Vexo
