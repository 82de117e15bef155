/*
 * Converts between dates and their stored text, formatting on each write and parsing on each read,
 * so the text is the single state and an empty one means no date.
 */
#include "game/Models/SerializableDateTime.h"

#include "engine/time/DateText.h"

namespace Vexo {

SerializableDateTime::SerializableDateTime(Engine::DateTime date) : value_(Engine::DateText::Format(date)) {}

SerializableDateTime::SerializableDateTime(std::optional<Engine::DateTime> date) {
    if (date) value_ = Engine::DateText::Format(*date);
}

// Takes the text unchecked; one that is no date shows only when Value() parses it.
SerializableDateTime SerializableDateTime::FromText(std::string text) {
    SerializableDateTime record;
    record.value_ = std::move(text);
    return record;
}

Engine::DateTime SerializableDateTime::Value() const {
    return Engine::DateText::Parse(value_);
}

void SerializableDateTime::SetValue(Engine::DateTime date) {
    value_ = Engine::DateText::Format(date);
}

SerializableDateTime::operator std::optional<Engine::DateTime>() const {
    return ToOptional();
}

std::optional<Engine::DateTime> SerializableDateTime::ToOptional() const {
    if (value_.empty()) return std::nullopt;
    return Value();
}

}  // namespace Vexo
