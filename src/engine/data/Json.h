#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"

namespace Vexo::Engine {

// A JSON document tree, for code that works on JSON whose shape no record declares.
using JsonValue = nlohmann::ordered_json;

// Raised for text that is not JSON ("Malformed JSON: ... at byte N"), for a value that does
// not fit its member (with the member's path, "... at $.CompletedLevels[3].BestScore") and for
// a missing required key.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message), message_(message) {}
    const char* what() const noexcept override { return full_.empty() ? message_.c_str() : full_.c_str(); }

    // Called while the error travels up through the records, innermost member first.
    void PrependPath(std::string_view segment) {
        path_.insert(0, segment);
        full_ = message_ + " at $" + path_;
    }

private:
    std::string message_;
    std::string path_;
    std::string full_;
};

// The two ways the game writes a record, both driven by the record's one `Fields()` declaration
// (engine/data/Fields.h):
//
// Field style, the engine's own serialiser: keys are the field names in declaration order
// (private saved fields included); nested records are always objects, also where the pointer is
// empty; lists are arrays; enums are numbers; dictionaries are not supported and such members
// are left out. Reading starts from the record's constructor: a missing key keeps the
// constructor's value, an explicit null reads as the empty value (empty text, [], a fresh
// record). An optional member is written only when it holds a value. A top-level none is "".
//
// General style, the general JSON library with default values populated: keys are property
// names; dictionaries are objects; none is written as null; reading gives every member the text
// does not mention its type's zero (0, false, empty, none), replacing the constructor's value;
// a member declared `.Required()` must be present. Scalars are read leniently, as that library
// does: "12" for a number, 1 or "true" for a boolean, a number for a text.
//
// Both styles ignore keys the record does not declare. Numbers print in the C locale in their
// shortest exact form (a float as a float: 0.1 is "0.1"); NaN and infinities print as null.
enum class JsonStyle { Field, General };

namespace Json {

// Writes `value`; a none (empty pointer or optional) gives "" in field style and "null" in the
// general style. Indented text uses four blanks in field style and two in the general style.
template <class T>
std::string Serialize(const T& value, bool useFieldStyle, bool indented = false);

// Reads text written by Serialize. Empty or blank text reads as T{} (none for a pointer).
template <class T>
T Deserialize(std::string_view text, bool useFieldStyle);

// Reads into an existing object (field style keeps what the text does not mention).
template <class T>
void DeserializeInto(std::string_view text, T& out, JsonStyle style);

// Document trees: parse (throws JsonError on malformed text) and print. Broken UTF-8 in strings
// is replaced by U+FFFD, never thrown.
JsonValue Parse(std::string_view text);
std::string Dump(const JsonValue& value, bool indented, int indentWidth);

// A record as a tree and back, with the same rules as the text forms.
template <class T>
JsonValue ToJson(const T& value, JsonStyle style) {
    return Parse(Serialize(value, style == JsonStyle::Field));
}
template <class T>
void FromJson(const JsonValue& json, T& out, JsonStyle style) {
    DeserializeInto(Dump(json, false, 0), out, style);
}

// ---------------------------------------------------------------------------------------------
// Implementation.

namespace detail {

template <class T>
concept Record = requires {
    T::Fields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&!std::same_as<T, JsonValue>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept None = IsOptional<T>::value || IsSharedPtr<T>::value;

template <class T>
inline constexpr auto FieldsOf = T::Fields();

template <class T>
inline constexpr std::size_t FieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(T::Fields())>>;

// --- writing ---------------------------------------------------------------------------------

class TextWriter {
public:
    // `sizeHint` (optional) remembers how long the last text of its kind was, so that the next
    // one reserves about as much at once instead of growing step by step.
    TextWriter(JsonStyle style, bool indented, std::size_t* sizeHint = nullptr);

    JsonStyle Style() const { return style_; }
    std::string Take();

    void Null() { out_ += "null"; }
    void Bool(bool value) { out_ += value ? "true" : "false"; }
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    void Raw(const JsonValue& value);

    // Containers: Open, then Next before every item (Key for an object's), then Close.
    void Open(char bracket) {
        out_ += bracket;
        ++depth_;
        first_ = true;
    }
    void Next() {
        if (!first_) out_ += ',';
        first_ = false;
        NewLine();
    }
    void Key(std::string_view key) {
        Next();
        String(key);
        out_ += indent_ ? ": " : ":";
    }
    void Close(char bracket) {
        --depth_;
        if (!first_) NewLine();
        first_ = false;
        out_ += bracket;
    }

private:
    void NewLine() {
        if (!indent_) return;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_ * indent_), ' ');
    }

    JsonStyle style_;
    int indent_;
    std::size_t* sizeHint_;
    int depth_ = 0;
    bool first_ = true;
    std::string out_;
};

// One size hint per written type and thread: a type's texts are usually about the same size.
template <class T>
std::size_t* SizeHint() {
    thread_local std::size_t hint = 0;
    return &hint;
}

template <class T>
void Write(TextWriter& w, const T& value);

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else {
        static_assert(Integer<Key>, "dictionary keys are text, integers or enums");
        return std::to_string(key);
    }
}

template <class T>
void WriteRecord(TextWriter& w, const T& value) {
    w.Open('{');
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Member = std::remove_cvref_t<decltype(value.*(field.member))>;
                    const auto& member = value.*(field.member);
                    if (w.Style() == JsonStyle::Field) {
                        if (!field.InFieldStyle()) return;
                        if constexpr (Map<Member>) {
                            return;  // the field serialiser has no dictionaries
                        } else if constexpr (IsOptional<Member>::value) {
                            if (!member) return;
                            w.Key(field.name);
                            Write(w, *member);
                        } else {
                            w.Key(field.name);
                            Write(w, member);
                        }
                    } else {
                        if (!field.InGeneralStyle()) return;
                        w.Key(field.property);
                        Write(w, member);
                    }
                }(),
                ...);
        },
        FieldsOf<T>);
    w.Close('}');
}

template <class T>
void Write(TextWriter& w, const T& value) {
    if constexpr (std::same_as<T, JsonValue>) {
        w.Raw(value);
    } else if constexpr (std::same_as<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_unsigned_v<U>) {
            w.UInt(static_cast<std::uint64_t>(value));
        } else {
            w.Int(static_cast<std::int64_t>(value));
        }
    } else if constexpr (std::same_as<T, float>) {
        w.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Double(static_cast<double>(value));
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_unsigned_v<T>) {
            w.UInt(value);
        } else {
            w.Int(value);
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        w.String(std::string_view(value));
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            Write(w, *value);
        } else {
            w.Null();
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (value) {
            Write(w, *value);
        } else if (w.Style() == JsonStyle::Field) {
            static_assert(std::is_default_constructible_v<Element>);
            Write(w, Element{});  // nested records are never null in field style
        } else {
            w.Null();
        }
    } else if constexpr (IsVector<T>::value) {
        w.Open('[');
        for (const auto& item : value) {
            w.Next();
            Write(w, static_cast<const typename T::value_type&>(item));
        }
        w.Close(']');
    } else if constexpr (Map<T>) {
        w.Open('{');
        for (const auto& [key, item] : value) {
            w.Key(KeyText(key));
            Write(w, item);
        }
        w.Close('}');
    } else if constexpr (Record<T>) {
        WriteRecord(w, value);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: declare static constexpr auto Fields()");
    }
}

// --- reading ---------------------------------------------------------------------------------

enum class Token { Object, Array, String, Number, True, False, Null, End, Invalid };

class TextReader {
public:
    TextReader(std::string_view text, JsonStyle style)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), style_(style) {}

    JsonStyle Style() const { return style_; }

    // The kind of the next value; skips blanks first.
    Token Peek() {
        SkipBlanks();
        tokenStart_ = p_;
        if (p_ >= end_) return Token::End;
        switch (*p_) {
            case '{':
                return Token::Object;
            case '[':
                return Token::Array;
            case '"':
                return Token::String;
            case 't':
                return Token::True;
            case 'f':
                return Token::False;
            case 'n':
                return Token::Null;
            default:
                return (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) ? Token::Number : Token::Invalid;
        }
    }
    bool AtEnd() { return Peek() == Token::End; }
    [[noreturn]] void Malformed(std::string_view what) const;
    [[noreturn]] void Mismatch(std::string_view expected);

    void Expect(char c) {
        SkipBlanks();
        if (p_ >= end_ || *p_ != c) Malformed(std::string("expected '") + c + "'");
        ++p_;
    }
    // After an item of a container: true when another follows (a ',' was taken), false at the
    // closing bracket (taken too).
    bool MoreItems(char closing) {
        SkipBlanks();
        if (p_ < end_ && *p_ == ',') {
            ++p_;
            return true;
        }
        if (p_ < end_ && *p_ == closing) {
            ++p_;
            return false;
        }
        Malformed(std::string("expected ',' or '") + closing + "'");
    }
    // The first item: false (and the bracket is taken) when the container is empty.
    bool FirstItem(char closing) {
        SkipBlanks();
        if (p_ < end_ && *p_ == closing) {
            ++p_;
            return false;
        }
        return true;
    }

    void ReadNull();
    bool ReadBoolLiteral();
    // A string's content; points into the text when it holds no escapes, else into `scratch`.
    std::string_view ReadString(std::string& scratch);
    // The text of a number, checked against the JSON grammar.
    std::string_view ReadNumberText();
    void SkipValue();
    // The text of the next value, skipped.
    std::string_view RawValue();

    // Scalars with the leniency of the general library (see JsonStyle).
    std::int64_t ReadInt64(std::int64_t min, std::int64_t max);
    std::uint64_t ReadUInt64();
    double ReadDouble();
    bool ReadBool();
    void ReadText(std::string& out);

    // Brackets deeper than this are refused instead of exhausting the stack.
    static constexpr int MaxDepth = 512;
    void Enter() {
        if (++depth_ > MaxDepth) Malformed("nesting too deep");
    }
    void Leave() { --depth_; }

private:
    void SkipBlanks() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    std::string Shown() const;

    const char* begin_;
    const char* p_;
    const char* tokenStart_ = nullptr;
    const char* end_;
    JsonStyle style_;
    int depth_ = 0;
    std::string scratch_;
};

template <class T>
void Read(TextReader& r, T& out);

// The value a member takes in the general style when the text does not mention it: what
// default(T) is. A record held by value is zeroed member by member, as a plain struct would be.
template <class T>
void Zero(T& value) {
    if constexpr (Record<T>) {
        std::apply(
            [&](const auto&... field) {
                ((field.InGeneralStyle() ? Zero(value.*(field.member)) : void()), ...);
            },
            FieldsOf<T>);
    } else {
        value = T{};
    }
}

template <class Member>
void ReadMember(TextReader& r, Member& member, std::string_view key) {
    try {
        Read(r, member);
    } catch (JsonError& error) {
        error.PrependPath("." + std::string(key));
        throw;
    }
}

template <class T, std::size_t I>
void ReadFieldAt(TextReader& r, T& out) {
    constexpr auto field = std::get<I>(FieldsOf<T>);
    ReadMember(r, out.*(field.member), r.Style() == JsonStyle::Field ? field.name : field.property);
}

template <class T, std::size_t I>
void ZeroFieldAt(T& out) {
    Zero(out.*(std::get<I>(FieldsOf<T>).member));
}

template <class T, std::size_t I>
void MakeFieldAt(T& out) {
    using Member = std::remove_cvref_t<decltype(out.*(std::get<I>(FieldsOf<T>).member))>;
    if constexpr (IsSharedPtr<Member>::value) {
        auto& member = out.*(std::get<I>(FieldsOf<T>).member);
        if (!member) member = std::make_shared<typename Member::element_type>();
    }
}

// Per record type and style: which fields take part, under which key, and how each is read.
template <class T>
struct RecordReader {
    static constexpr std::size_t N = FieldCount<T>;
    using ReadFn = void (*)(TextReader&, T&);
    using FixFn = void (*)(T&);

    struct Slot {
        std::string_view key;
        bool active;
        bool required;
        bool pointer;  // a shared_ptr member (field style makes it when the key is missing)
        ReadFn read;
        FixFn zero;
        FixFn make;
    };

    template <std::size_t I>
    static constexpr Slot MakeSlot(JsonStyle style) {
        constexpr auto field = std::get<I>(FieldsOf<T>);
        using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(field.member))>;
        const bool fieldStyle = style == JsonStyle::Field;
        const bool active = fieldStyle ? (field.InFieldStyle() && !Map<Member>) : field.InGeneralStyle();
        return Slot{fieldStyle ? field.name : field.property,
                    active,
                    field.required && !fieldStyle,
                    IsSharedPtr<Member>::value,
                    &ReadFieldAt<T, I>,
                    &ZeroFieldAt<T, I>,
                    &MakeFieldAt<T, I>};
    }

    template <std::size_t... I>
    static constexpr std::array<Slot, N> MakeSlots(JsonStyle style, std::index_sequence<I...>) {
        return {MakeSlot<I>(style)...};
    }

    static const std::array<Slot, N>& Slots(JsonStyle style) {
        static const std::array<Slot, N> field = MakeSlots(JsonStyle::Field, std::make_index_sequence<N>{});
        static const std::array<Slot, N> general =
            MakeSlots(JsonStyle::General, std::make_index_sequence<N>{});
        return style == JsonStyle::Field ? field : general;
    }

    static void Read(TextReader& r, T& out) {
        const auto& slots = Slots(r.Style());
        std::array<bool, N> seen{};
        r.Expect('{');
        r.Enter();
        std::string scratch;
        std::size_t cursor = 0;
        if (r.FirstItem('}')) {
            do {
                if (r.Peek() != Token::String) r.Malformed("expected a key");
                const std::string_view key = r.ReadString(scratch);
                r.Expect(':');
                // Keys usually come in declaration order, so the search is one step most of the time.
                std::size_t found = N;
                for (std::size_t n = 0; n < N; ++n) {
                    const std::size_t i = (cursor + n) % N;
                    if (slots[i].active && slots[i].key == key) {
                        found = i;
                        break;
                    }
                }
                if (found == N) {
                    r.SkipValue();
                } else {
                    slots[found].read(r, out);
                    seen[found] = true;
                    cursor = found + 1;
                }
            } while (r.MoreItems('}'));
        }
        r.Leave();
        for (std::size_t i = 0; i < N; ++i) {
            const Slot& slot = slots[i];
            if (!slot.active || seen[i]) continue;
            if (r.Style() == JsonStyle::Field) {
                if (slot.pointer) slot.make(out);
            } else if (slot.required) {
                throw JsonError("Required property '" + std::string(slot.key) + "' not found");
            } else {
                slot.zero(out);
            }
        }
    }
};

template <class Key>
Key KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        const std::string quoted = "\"" + text + "\"";
        TextReader r(quoted, JsonStyle::General);
        if constexpr (std::is_enum_v<Key>) {
            using U = std::underlying_type_t<Key>;
            return static_cast<Key>(
                static_cast<U>(r.ReadInt64(std::numeric_limits<U>::min(), std::numeric_limits<U>::max())));
        } else if constexpr (std::is_unsigned_v<Key>) {
            return static_cast<Key>(
                r.ReadInt64(0, static_cast<std::int64_t>(std::numeric_limits<Key>::max())));
        } else {
            return static_cast<Key>(
                r.ReadInt64(std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
        }
    }
}

template <class T>
struct NumberOf {
    using Type = T;
};
template <class T>
requires std::is_enum_v<T>
struct NumberOf<T> {
    using Type = std::underlying_type_t<T>;
};

template <class T>
void Read(TextReader& r, T& out) {
    const Token token = r.Peek();
    if (token == Token::Invalid || token == Token::End) r.Malformed("expected a value");
    if constexpr (std::same_as<T, JsonValue>) {
        out = Parse(r.RawValue());
    } else if constexpr (std::same_as<T, bool>) {
        if (token == Token::Null) {
            r.ReadNull();
            out = false;
        } else {
            out = r.ReadBool();
        }
    } else if constexpr (std::is_enum_v<T> || Integer<T>) {
        if (token == Token::Null) {
            r.ReadNull();
            out = T{};
            return;
        }
        using U = typename NumberOf<T>::Type;
        if constexpr (std::is_unsigned_v<U> && sizeof(U) == 8) {
            out = static_cast<T>(r.ReadUInt64());
        } else {
            out = static_cast<T>(
                static_cast<U>(r.ReadInt64(static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                           static_cast<std::int64_t>(std::numeric_limits<U>::max()))));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (token == Token::Null) {
            r.ReadNull();
            out = T{};
            return;
        }
        const double value = r.ReadDouble();
        if constexpr (std::same_as<T, float>) {
            if (value == value &&
                (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max()) &&
                value != std::numeric_limits<double>::infinity() &&
                value != -std::numeric_limits<double>::infinity()) {
                r.Mismatch("a single-precision number");
            }
        }
        out = static_cast<T>(value);
    } else if constexpr (std::same_as<T, std::string>) {
        if (token == Token::Null) {
            r.ReadNull();
            out.clear();
        } else {
            r.ReadText(out);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (token == Token::Null) {
            r.ReadNull();
            out.reset();
        } else {
            typename T::value_type value{};
            Read(r, value);
            out = std::move(value);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (token == Token::Null) {
            r.ReadNull();
            if (r.Style() == JsonStyle::General) {
                out.reset();
            } else {
                out = std::make_shared<Element>();
            }
        } else {
            auto value = std::make_shared<Element>();
            Read(r, *value);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (token == Token::Null) {
            r.ReadNull();
            return;
        }
        if (token != Token::Array) r.Mismatch("an array");
        r.Expect('[');
        r.Enter();
        if (r.FirstItem(']')) {
            std::size_t index = 0;
            do {
                typename T::value_type value{};
                try {
                    Read(r, value);
                } catch (JsonError& error) {
                    error.PrependPath("[" + std::to_string(index) + "]");
                    throw;
                }
                out.push_back(std::move(value));
                ++index;
            } while (r.MoreItems(']'));
        }
        r.Leave();
    } else if constexpr (Map<T>) {
        out.clear();
        if (token == Token::Null) {
            r.ReadNull();
            return;
        }
        if (token != Token::Object) r.Mismatch("an object");
        r.Expect('{');
        r.Enter();
        if (r.FirstItem('}')) {
            std::string scratch;
            do {
                if (r.Peek() != Token::String) r.Malformed("expected a key");
                const std::string key(r.ReadString(scratch));
                r.Expect(':');
                typename T::mapped_type value{};
                ReadMember(r, value, key);
                out[KeyFromText<typename T::key_type>(key)] = std::move(value);
            } while (r.MoreItems('}'));
        }
        r.Leave();
    } else if constexpr (Record<T>) {
        if (token == Token::Null) {
            r.ReadNull();
            out = T{};
            if (r.Style() == JsonStyle::General) Zero(out);
            return;
        }
        if (token != Token::Object) r.Mismatch("an object");
        RecordReader<T>::Read(r, out);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: declare static constexpr auto Fields()");
    }
}

}  // namespace detail

template <class T>
std::string Serialize(const T& value, bool useFieldStyle, bool indented) {
    detail::TextWriter writer(useFieldStyle ? JsonStyle::Field : JsonStyle::General, indented,
                              detail::SizeHint<T>());
    if constexpr (detail::None<T>) {
        if (!value) return useFieldStyle ? std::string() : std::string("null");
        detail::Write(writer, *value);
    } else {
        detail::Write(writer, value);
    }
    return writer.Take();
}

template <class T>
void DeserializeInto(std::string_view text, T& out, JsonStyle style) {
    detail::TextReader reader(text, style);
    if (reader.AtEnd()) return;
    if constexpr (detail::IsSharedPtr<T>::value) {
        if (reader.Peek() == detail::Token::Null) {  // none, in either style
            reader.ReadNull();
            if (!reader.AtEnd()) reader.Malformed("unexpected text after the value");
            out.reset();
            return;
        }
    }
    detail::Read(reader, out);
    if (!reader.AtEnd()) reader.Malformed("unexpected text after the value");
}

template <class T>
T Deserialize(std::string_view text, bool useFieldStyle) {
    T out{};
    DeserializeInto(text, out, useFieldStyle ? JsonStyle::Field : JsonStyle::General);
    return out;
}

}  // namespace Json
}  // namespace Vexo::Engine
