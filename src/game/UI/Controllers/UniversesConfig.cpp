/*
 * Turns the asset's list of universes into one entry per universe in the app catalogue. When a
 * catalogue index runs past the list, GetDatas reuses the entries in order and numbers the
 * repeated names. GetChars then gives the letter range of a part, and ToJson serves the debug log
 * of the result.
 */
#include "game/UI/Controllers/UniversesConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/text/Utf.h"
#include "game/Debug.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Universe.h"

namespace Vexo {

namespace {

// Converts first, so that a letter of several UTF-8 bytes is not cut to its first byte; empty text
// gives the null character.
char16_t FirstChar(const std::string& letters) {
    const std::u16string wide = Engine::Utf8ToUtf16(letters);
    return wide.empty() ? u'\0' : wide.front();
}

Engine::JsonValue ColorJson(const Color32& c) {
    return Engine::JsonValue{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

}  // namespace

Engine::Color Color32::ToColor() const {
    // Out-of-range channels are clamped: 300 gives 1.0 and -5 gives 0.0.
    const auto channel = [](int value) { return static_cast<float>(std::clamp(value, 0, 255)) / 255.0f; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

std::pair<char16_t, char16_t> UniversesConfig::Data::GetChars(int part) const {
    if (part < 0 || part > 2) throw std::out_of_range(fmt::format("Selected part is undefined: ({0})", part));
    const auto at = static_cast<std::size_t>(part);
    // A part the universe lacks is a valid request and yields two null characters; only a number
    // outside 0 to 2 throws.
    if (!hasPart[at]) return {u'\0', u'\0'};
    return {FirstChar(startLetterForParts[at]), FirstChar(finishLetterForParts[at])};
}

std::string UniversesConfig::Data::ToJson() const {
    Engine::JsonValue json{{"universeName", universeName},
                           {"universeNameColor", ColorJson(universeNameColor)},
                           {"ribbonColorMain", ColorJson(ribbonColorMain)},
                           {"ribbonColorFold", ColorJson(ribbonColorFold)},
                           {"ribbonColorEnds", ColorJson(ribbonColorEnds)},
                           {"universeNumber", universeNumber},
                           {"hasPart", hasPart},
                           {"startLetterForParts", startLetterForParts},
                           {"finishLetterForParts", finishLetterForParts}};
    return json.dump();
}

std::vector<UniversesConfig::Data> UniversesConfig::GetDatas(AppConfig& appConfig) const {
    // An empty list would make the modulo below divide by zero.
    if (universeDatas.empty())
        throw std::logic_error(fmt::format("[{}] the asset lists no universe", TypeName));
    const auto parts = appConfig.GetUniverses();
    std::vector<int> indices;
    for (const auto& part : parts) {
        // Null parts are skipped, and each index is kept once, in the order of first appearance,
        // which is also the order of the result.
        if (part && std::find(indices.begin(), indices.end(), part->Index()) == indices.end())
            indices.push_back(part->Index());
    }
    const int count = static_cast<int>(universeDatas.size());
    std::vector<Data> result;
    result.reserve(indices.size());
    for (const int index : indices) {
        const auto partsCount = std::count_if(
            parts.begin(), parts.end(), [index](const auto& part) { return part && part->Index() == index; });
        // A negative index (none in a sound catalogue) still names an entry of the list.
        const int entry = ((index % count) + count) % count;
        // With three entries, index 4 gives entry 1 and loop 1, so the name gains " 2" and the
        // number is 5.
        const int loop = index / count;
        // A copy, so the suffix and the part flags do not alter the asset.
        Data data(universeDatas[static_cast<std::size_t>(entry)]);
        if (loop > 0) data.universeName += fmt::format(" {0}", loop + 1);
        data.universeNumber = index + 1;
        // Two catalogue parts give true, true, false, whatever the entry held before.
        for (int i = 0; i < 3; ++i) data.hasPart[static_cast<std::size_t>(i)] = i < partsCount;
        result.push_back(std::move(data));
    }
    if (IsDebugging) {
        std::string text = "[" + std::string(TypeName) + "] GetDatas() => [";
        for (std::size_t i = 0; i < result.size(); ++i) text += (i > 0 ? "," : "") + result[i].ToJson();
        Debug::Log(text + "]");
    }
    return result;
}

}  // namespace Vexo
