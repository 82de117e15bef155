#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/data/Fields.h"
#include "engine/time/DateTime.h"

namespace Vexo {

// A date held as text so that the field-style JSON of the saved state can hold it: an object
// with the one key "value", the UTC time as "MM/dd/yyyy HH:mm:ss" (whole seconds), or empty
// when there is no date.
class SerializableDateTime {
public:
    SerializableDateTime() = default;
    // The record holding that date's text (fractions of a second dropped).
    SerializableDateTime(Engine::DateTime date);  // NOLINT: converts implicitly, as the game expects
    // None gives the empty record.
    SerializableDateTime(std::optional<Engine::DateTime> date);  // NOLINT

    static SerializableDateTime Empty() { return {}; }
    static SerializableDateTime FromText(std::string text);

    // The text read as a date; text that does not read as one gives 0001-01-01 00:00:00.
    Engine::DateTime Value() const;
    void SetValue(Engine::DateTime date);
    bool HasValue() const { return !value_.empty(); }
    const std::string& Text() const { return value_; }

    // None for an empty text, else Value().
    operator std::optional<Engine::DateTime>() const;  // NOLINT
    std::optional<Engine::DateTime> ToOptional() const;

    bool operator==(const SerializableDateTime&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("value", &SerializableDateTime::value_));
    }

private:
    std::string value_;
};

}  // namespace Vexo
