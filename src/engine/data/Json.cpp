#include "engine/data/Json.h"

#include <array>

#include "engine/text/Parse.h"

namespace Vexo::Engine::Json {

JsonValue Parse(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {  // parse errors, numbers out of range
        throw JsonError(std::string("Malformed JSON: ") + error.what());
    }
}

std::string Dump(const JsonValue& value, bool indented, int indentWidth) {
    return value.dump(indented ? indentWidth : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {
namespace {

std::string_view KindName(const JsonValue& json) {
    switch (json.type()) {
        case JsonValue::value_t::null:
            return "null";
        case JsonValue::value_t::object:
            return "an object";
        case JsonValue::value_t::array:
            return "an array";
        case JsonValue::value_t::string:
            return "a string";
        case JsonValue::value_t::boolean:
            return "a boolean";
        case JsonValue::value_t::binary:
            return "binary data";
        case JsonValue::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

std::string Shown(const JsonValue& json) {
    std::string text = Dump(json, false, 0);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

void ThrowMismatch(const JsonValue& json, std::string_view expected) {
    throw JsonError("Expected " + std::string(expected) + ", found " + std::string(KindName(json)) + " " +
                    Shown(json));
}

JsonValue FloatValue(float value) {
    // Write a float by its shortest decimal form ("0.1"), not by the double it widens to.
    if (!std::isfinite(value)) return JsonValue(static_cast<double>(value));
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double widened = value;
    if (error == std::errc{}) std::from_chars(buffer.data(), end, widened);
    return JsonValue(widened);
}

std::int64_t ReadInt64(const JsonValue& json, std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> value;
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        value = json.get<std::int64_t>();
    } else if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            value = static_cast<std::int64_t>(u);
        }
    } else if (json.is_number_float()) {
        // An integral number written with a fraction or exponent ("3.0", "1e3") still counts.
        const double d = json.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9.2e18 && d <= 9.2e18) {
            value = static_cast<std::int64_t>(d);
        }
    } else if (json.is_string()) {
        value = TryParseInt64(json.get_ref<const std::string&>());
    } else {
        ThrowMismatch(json, "an integer");
    }
    if (!value || *value < min || *value > max) ThrowMismatch(json, "an integer in range");
    return *value;
}

std::uint64_t ReadUInt64(const JsonValue& json) {
    if (json.is_number_unsigned()) return json.get<std::uint64_t>();
    return static_cast<std::uint64_t>(ReadInt64(json, 0, std::numeric_limits<std::int64_t>::max()));
}

double ReadDouble(const JsonValue& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        if (const auto value = TryParseDouble(json.get_ref<const std::string&>())) return *value;
    }
    ThrowMismatch(json, "a number");
}

bool ReadBool(const JsonValue& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<std::int64_t>() != 0;
    if (json.is_string()) {
        std::string text = json.get<std::string>();
        for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        const auto first = text.find_first_not_of(" \t\r\n");
        const auto last = text.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) text = text.substr(first, last - first + 1);
        if (text == "true") return true;
        if (text == "false") return false;
    }
    ThrowMismatch(json, "a boolean");
}

std::string ReadString(const JsonValue& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>() ? "true" : "false";
    if (json.is_number()) return Dump(json, false, 0);
    ThrowMismatch(json, "a string");
}

const JsonValue* FindMember(const JsonValue::object_t& object, std::string_view key, std::size_t& cursor) {
    const std::size_t count = object.size();
    if (count == 0) return nullptr;
    if (cursor >= count) cursor = 0;
    for (std::size_t n = 0, i = cursor; n < count; ++n, i = (i + 1 == count ? 0 : i + 1)) {
        const auto& entry = *(object.begin() + static_cast<std::ptrdiff_t>(i));
        if (entry.first == key) {
            cursor = i + 1;
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace detail
}  // namespace Vexo::Engine::Json
