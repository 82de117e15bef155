/*
 * Converts between JSON text and values in two ways: Parse and Dump work on a whole nlohmann tree,
 * while TextWriter appends to one string and TextReader moves a cursor over the text without
 * building a tree. The reader's typed methods peek at the next token, consume it and convert it.
 * Broken syntax ends in Malformed and a value of the wrong kind or range in Mismatch; both throw
 * JsonError. Number and string views handed between the methods point into the source text or a
 * scratch buffer, so they must be used or copied before either changes.
 */
#include "engine/data/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/text/Parse.h"
#include "engine/text/Utf.h"

namespace Vexo::Engine::Json {

JsonValue Parse(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {  // parse errors, numbers out of range
        // Rethrown as JsonError, so callers handle one exception type whether the tree parser or
        // TextReader failed.
        throw JsonError(std::string("Malformed JSON: ") + error.what());
    }
}

std::string Dump(const JsonValue& value, bool indented, int indentWidth) {
    // A width of -1 makes the library write everything on one line. The replace handler puts
    // U+FFFD in place of invalid UTF-8, where the library's default would throw.
    return value.dump(indented ? indentWidth : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace detail {

// --- TextWriter --------------------------------------------------------------------------------

TextWriter::TextWriter(JsonStyle style, bool indented, std::size_t* sizeHint)
    : style_(style), indent_(indented ? (style == JsonStyle::Field ? 4 : 2) : 0), sizeHint_(sizeHint) {
    // Reserves an eighth more than the hinted size plus 64 bytes, so text of a similar length
    // needs no regrowth: a hint of 800 reserves 964. The cap of 2^26 bytes limits only this
    // reservation, not the text.
    if (sizeHint_)
        out_.reserve(std::min<std::size_t>(*sizeHint_ + *sizeHint_ / 8 + 64, std::size_t{1} << 26));
}

std::string TextWriter::Take() {
    // Records the real length for the next writer given the same hint. This has to precede the
    // move, after which the string's size is unspecified.
    if (sizeHint_) *sizeHint_ = out_.size();
    return std::move(out_);
}

void TextWriter::Int(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room and its error code is not checked. to_chars writes no terminator, hence the
    // append up to result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

void TextWriter::UInt(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

// Formats as a float rather than widening first: 0.1f gives "0.1", while the same value as a
// double would give "0.10000000149011612".
void TextWriter::Float(float value) {
    if (!std::isfinite(value)) return Null();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest exact form
    out_.append(buffer, result.ptr);
}

void TextWriter::Double(double value) {
    // JSON has no notation for NaN or infinity, so both become null.
    if (!std::isfinite(value)) return Null();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
}

namespace {

// Bytes that cannot stand in a JSON string as they are: controls, '"', '\\', and the start of
// every multi-byte UTF-8 sequence (checked, so broken text is never written through).
constexpr std::array<bool, 256> NeedsCare = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return table;
}();

}  // namespace

// Copies untouched bytes in whole runs and breaks a run only at a byte marked in NeedsCare. After
// each such byte or sequence, run restarts just behind it, so no byte is written twice or dropped.
void TextWriter::String(std::string_view value) {
    static constexpr char Hex[] = "0123456789abcdef";
    out_ += '"';
    // Read as unsigned because plain char may be signed, and a byte from 0x80 up would then be a
    // negative table index.
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    std::size_t run = 0;  // start of the bytes that go out as they are
    std::size_t i = 0;
    while (i < value.size()) {
        if (!NeedsCare[bytes[i]]) {
            ++i;
            continue;
        }
        out_.append(value.data() + run, i - run);
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            const std::size_t start = i;
            // Decoding moves i past the sequence. A result of U+FFFD can mean broken input or a
            // real U+FFFD in the text, so the source bytes are compared to tell the two apart.
            const char32_t decoded = DecodeUtf8At(value, i);
            if (decoded == 0xFFFD && value.substr(start, i - start) != "\xEF\xBF\xBD") {
                out_ += "\xEF\xBF\xBD";  // broken UTF-8 is replaced, not written through
            } else {
                out_.append(value.data() + start, i - start);
            }
            run = i;
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                out_ += "\\u00";
                out_ += Hex[c >> 4];
                out_ += Hex[c & 15];
        }
        run = ++i;
    }
    out_.append(value.data() + run, value.size() - run);
    out_ += '"';
}

// Dump lays the value out as if it stood at the top level, so its later lines are pushed in to the
// writer's current depth. With an indent of 4 at depth 2, each line break gains 8 spaces.
void TextWriter::Raw(const JsonValue& value) {
    std::string text = Dump(value, indent_ != 0, indent_);
    if (indent_ && depth_ > 0) {
        const std::string margin = "\n" + std::string(static_cast<std::size_t>(depth_ * indent_), ' ');
        // Line breaks inside strings are escaped by Dump, so each '\n' found here is layout. The
        // search resumes behind the inserted margin; otherwise it would find the same break again.
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + margin.size())) {
            text.replace(at, 1, margin);
        }
    }
    out_ += text;
}

// --- TextReader --------------------------------------------------------------------------------

namespace {

std::string_view KindName(Token token) {
    switch (token) {
        case Token::Object:
            return "an object";
        case Token::Array:
            return "an array";
        case Token::String:
            return "a string";
        case Token::Number:
            return "a number";
        case Token::True:
        case Token::False:
            return "a boolean";
        case Token::Null:
            return "null";
        default:
            return "the end of the text";
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes that end the plain part of a string: its closing quote, an escape, a control byte.
constexpr std::array<bool, 256> StringStops = [] {
    // Bytes from 0x80 up are not marked, so non-ASCII text without escapes stays on the quick path
    // of ReadString.
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\';
    return table;
}();

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void TextReader::Malformed(std::string_view what) const {
    // The offset is that of the cursor when the problem was noticed, counted from 0.
    throw JsonError("Malformed JSON: " + std::string(what) + " at byte " + std::to_string(p_ - begin_));
}

// Quotes the current token for a message: up to the cursor if that has moved past the token's
// start, else up to the end of the text, cut to 40 bytes.
std::string TextReader::Shown() const {
    const char* from = tokenStart_ ? tokenStart_ : p_;
    const std::size_t length = static_cast<std::size_t>((p_ > from ? p_ : end_) - from);
    std::string text(from, std::min<std::size_t>(length, 40));
    if (length > 40) text += "...";
    return text;
}

// Builds the error for a value that is present but unsuitable. It goes back to the token's start
// and skips the value again, so that Shown quotes all of it even when the caller had read only a
// part or nothing.
void TextReader::Mismatch(std::string_view expected) {
    // Point at the whole offending value, read or not, for the message.
    p_ = tokenStart_ ? tokenStart_ : p_;
    const char* start = p_;
    const Token token = Peek();
    try {
        // If the value is itself broken, the rest of the text is quoted and the mismatch is still
        // what gets reported.
        SkipValue();
    } catch (const JsonError&) {
        p_ = end_;
    }
    // Skipping an object or array peeks at the tokens inside it, which may move tokenStart_; Shown
    // needs the outer start again.
    tokenStart_ = start;
    throw JsonError("Expected " + std::string(expected) + ", found " + std::string(KindName(token)) + " " +
                    Shown());
}

void TextReader::ReadNull() {
    SkipBlanks();
    // The length test comes first so the view never reaches past the end of the text. Only these
    // four bytes are judged; what follows is left to the next read.
    if (end_ - p_ < 4 || std::string_view(p_, 4) != "null") Malformed("invalid literal");
    p_ += 4;
}

bool TextReader::ReadBoolLiteral() {
    SkipBlanks();
    if (end_ - p_ >= 4 && std::string_view(p_, 4) == "true") {
        p_ += 4;
        return true;
    }
    if (end_ - p_ >= 5 && std::string_view(p_, 5) == "false") {
        p_ += 5;
        return false;
    }
    Malformed("invalid literal");
}

// Returns a view without the quotes. A string free of escapes is a view into the source text and
// leaves scratch alone; otherwise the decoded text is built in scratch, and the view lasts only
// until scratch is changed.
std::string_view TextReader::ReadString(std::string& scratch) {
    Expect('"');
    const char* start = p_;
    const char* q = p_;  // a local cursor: the loop must not store to the member on every byte
    while (q < end_ && !StringStops[static_cast<unsigned char>(*q)]) ++q;
    p_ = q;
    if (p_ < end_ && static_cast<unsigned char>(*p_) < 0x20) Malformed("control character in a string");
    if (p_ >= end_) Malformed("unterminated string");
    if (*p_ == '"') {
        // The length is taken with the cursor on the closing quote, and the same expression then
        // steps past it.
        return std::string_view(start, static_cast<std::size_t>(p_++ - start));
    }
    // The first escape ends the quick path; the plain part already scanned is kept and decoding
    // goes on from the backslash.
    scratch.assign(start, p_);
    while (true) {
        if (p_ >= end_) Malformed("unterminated string");
        const char c = *p_++;
        if (c == '"') break;
        if (static_cast<unsigned char>(c) < 0x20) Malformed("control character in a string");
        if (c != '\\') {
            scratch += c;
            continue;
        }
        if (p_ >= end_) Malformed("unterminated string");
        const char e = *p_++;
        switch (e) {
            case '"':
                scratch += '"';
                break;
            case '\\':
                scratch += '\\';
                break;
            case '/':
                scratch += '/';
                break;
            case 'b':
                scratch += '\b';
                break;
            case 'f':
                scratch += '\f';
                break;
            case 'n':
                scratch += '\n';
                break;
            case 'r':
                scratch += '\r';
                break;
            case 't':
                scratch += '\t';
                break;
            case 'u': {
                const auto hex4 = [&]() -> char32_t {
                    if (end_ - p_ < 4) Malformed("bad \\u escape");
                    char32_t value = 0;
                    for (int k = 0; k < 4; ++k) {
                        const int h = HexValue(*p_++);
                        if (h < 0) Malformed("bad \\u escape");
                        value = (value << 4) | static_cast<char32_t>(h);
                    }
                    return value;
                };
                char32_t code = hex4();
                // A character above U+FFFF is written as two escapes, a high and a low surrogate.
                // The six bytes of the second one must be there before they are looked at.
                if (code >= 0xD800 && code <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                    const char* back = p_;
                    p_ += 2;
                    const char32_t low = hex4();
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        p_ = back;  // a lone high surrogate; the next escape stands on its own
                    }
                }
                AppendUtf8(scratch, code);  // lone surrogates become U+FFFD
                break;
            }
            default:
                Malformed("bad escape in a string");
        }
    }
    return scratch;
}

// Checks the JSON number grammar and returns the source spelling unconverted. The callers rely on
// this check, since from_chars by itself would also take forms such as "1." or "inf".
std::string_view TextReader::ReadNumberText() {
    SkipBlanks();
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') ++p_;
    if (p_ >= end_ || !IsDigit(*p_)) Malformed("invalid number");
    // A leading zero must stand alone: for "012" the number is "0", and "12" remains for whatever
    // reads next.
    if (*p_ == '0') {
        ++p_;
    } else {
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ < end_ && *p_ == '.') {
        ++p_;
        if (p_ >= end_ || !IsDigit(*p_)) Malformed("invalid number");
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ >= end_ || !IsDigit(*p_)) Malformed("invalid number");
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    return std::string_view(start, static_cast<std::size_t>(p_ - start));
}

// Steps over one value of any kind, recursing into objects and arrays. It goes through the same
// readers as real input, so a syntax error in an ignored member still fails. The local scratch
// leaves scratch_, and any view into it, untouched.
void TextReader::SkipValue() {
    std::string scratch;
    switch (Peek()) {
        case Token::Object:
            Expect('{');
            Enter();
            if (FirstItem('}')) {
                do {
                    if (Peek() != Token::String) Malformed("expected a key");
                    ReadString(scratch);
                    Expect(':');
                    SkipValue();
                } while (MoreItems('}'));
            }
            Leave();
            return;
        case Token::Array:
            Expect('[');
            Enter();
            if (FirstItem(']')) {
                do {
                    SkipValue();
                } while (MoreItems(']'));
            }
            Leave();
            return;
        case Token::String:
            ReadString(scratch);
            return;
        case Token::Number:
            ReadNumberText();
            return;
        case Token::True:
        case Token::False:
            ReadBoolLiteral();
            return;
        case Token::Null:
            ReadNull();
            return;
        case Token::End:
            Malformed("unexpected end of text");
        default:
            Malformed("unexpected character");
    }
}

// Hands out the exact source text of the next value, inner blanks included, once SkipValue has
// checked its syntax. The view is valid as long as the text being read.
std::string_view TextReader::RawValue() {
    SkipBlanks();
    const char* start = p_;
    SkipValue();
    return std::string_view(start, static_cast<std::size_t>(p_ - start));
}

// Accepts a number or a string holding one. Failed conversions leave value empty, so they and
// results outside min and max meet in the single check at the end.
std::int64_t TextReader::ReadInt64(std::int64_t min, std::int64_t max) {
    std::optional<std::int64_t> value;
    switch (Peek()) {
        case Token::Number: {
            const std::string_view text = ReadNumberText();
            // Plain digits are converted as integers, because a double cannot hold every integer
            // above 2^53; 9007199254740993 would lose its last digit.
            if (text.find_first_of(".eE") == std::string_view::npos) {
                std::int64_t parsed = 0;
                const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
                if (result.ec == std::errc{}) value = parsed;
            } else {
                // An integral number written with a fraction or exponent ("3.0", "1e3") still counts.
                double d = 0;
                const auto result = std::from_chars(text.data(), text.data() + text.size(), d);
                // "1e3" gives 1000 and "3.5" is refused. The bounds lie just inside the 64-bit
                // range of about 9.22e18, since casting a double beyond that range is undefined.
                if (result.ec == std::errc{} && d == std::trunc(d) && d >= -9.2e18 && d <= 9.2e18) {
                    value = static_cast<std::int64_t>(d);
                }
            }
            break;
        }
        case Token::String:
            value = TryParseInt64(ReadString(scratch_));
            break;
        case Token::Invalid:
        case Token::End:
            Malformed("expected a value");
        default:
            Mismatch("an integer");
    }
    if (!value || *value < min || *value > max) Mismatch("an integer in range");
    return *value;
}

// Tries the full unsigned range first, so 18446744073709551615 is read exactly. Everything else,
// quoted numbers included, goes through ReadInt64 and is limited to 0 through 9223372036854775807.
std::uint64_t TextReader::ReadUInt64() {
    if (Peek() == Token::Number) {
        const std::string_view text = ReadNumberText();
        std::uint64_t parsed = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The pointer test catches "3.0", where conversion stops at the dot; the signed path then
        // reads it as 3. "-1" fails here at once and is refused there by the minimum of 0.
        if (result.ec == std::errc{} && result.ptr == text.data() + text.size()) return parsed;
        p_ = tokenStart_;  // read it again by the signed rules (fractions, range errors)
    }
    return static_cast<std::uint64_t>(ReadInt64(0, std::numeric_limits<std::int64_t>::max()));
}

double TextReader::ReadDouble() {
    switch (Peek()) {
        case Token::Number: {
            const std::string_view text = ReadNumberText();
            double value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            // A number too large for a double, such as 1e999, is an error rather than infinity.
            if (result.ec != std::errc{}) Mismatch("a number in range");
            return value;
        }
        case Token::String:
            if (const auto value = TryParseDouble(ReadString(scratch_))) return *value;
            Mismatch("a number");
        case Token::Invalid:
        case Token::End:
            Malformed("expected a value");
        default:
            Mismatch("a number");
    }
}

bool TextReader::ReadBool() {
    switch (Peek()) {
        case Token::True:
        case Token::False:
            return ReadBoolLiteral();
        case Token::Number: {
            const std::string_view text = ReadNumberText();
            if (text.find_first_of(".eE") != std::string_view::npos) Mismatch("a boolean");
            // An integer is true if it has a digit other than 0: "0" and "-0" are false, "10" is
            // true. Testing the text means that no length of number can overflow.
            return text.find_first_not_of("-0") != std::string_view::npos;
        }
        case Token::String: {
            // Copied because the letters are lowered in place, while the view may point into the
            // source text.
            std::string text(ReadString(scratch_));
            for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
            const auto first = text.find_first_not_of(" \t\r\n");
            const auto last = text.find_last_not_of(" \t\r\n");
            // Surrounding blanks are dropped, so " TRUE " is true. An empty or all-blank string
            // matches neither word and ends in the mismatch below.
            if (first != std::string::npos) text = text.substr(first, last - first + 1);
            if (text == "true") return true;
            if (text == "false") return false;
            Mismatch("a boolean");
        }
        case Token::Invalid:
        case Token::End:
            Malformed("expected a value");
        default:
            Mismatch("a boolean");
    }
}

// Takes scalars other than strings as text too, numbers in their source spelling: 1.50 stays
// "1.50". Null, objects and arrays are refused. Reading comes before assigning, so out keeps its
// old content when the JSON is rejected.
void TextReader::ReadText(std::string& out) {
    switch (Peek()) {
        case Token::String: {
            const std::string_view text = ReadString(scratch_);
            out.assign(text.data(), text.size());
            return;
        }
        case Token::Number:
            out = std::string(ReadNumberText());
            return;
        case Token::True:
        case Token::False:
            out = ReadBoolLiteral() ? "true" : "false";
            return;
        case Token::Invalid:
        case Token::End:
            Malformed("expected a value");
        default:
            Mismatch("a string");
    }
}

}  // namespace detail
}  // namespace Vexo::Engine::Json
