/*
 * Checks the reader and writer that map records to JSON through the table each record returns from
 * its static Fields(). A bool picks one of two styles. Field style (true) leaves dictionaries out,
 * keeps constructor defaults for missing keys and fills empty record pointers with a default
 * record. General style (false) writes nulls and dictionaries and zeroes the members the text
 * leaves out. Tests compare the output with literal text or read it back, and unreadable input
 * must surface as JsonError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"

namespace Vexo::Engine {
namespace {

// Written as its number. Unknown is 0, so it is also what the general reader leaves when the key
// is missing.
enum class Kind { Unknown = 0, Step1 = 1, Step2 = 2, Mission = 3 };

struct Stamp {
    std::string value;
    static constexpr auto Fields() { return std::make_tuple(Field("value", &Stamp::value)); }
};

// Tests fill this by position, as in {"level_1", 120, true, {...}}, so the order of the members
// matters as well as the order in Fields().
struct Entry {
    std::string Id;
    int Score = 0;
    bool Won = false;
    Stamp When;
    static constexpr auto Fields() {
        return std::make_tuple(Field("Id", &Entry::Id), Field("Score", &Entry::Score),
                               Field("Won", &Entry::Won), Field("When", &Entry::When));
    }
};

// Both start as true, so a false after reading shows that the general reader zeroed the member
// instead of keeping the default.
struct Prefs {
    bool Music = true;
    bool Sound = true;
    static constexpr auto Fields() {
        return std::make_tuple(Field("Music", &Prefs::Music), Field("Sound", &Prefs::Sound));
    }
};

// A saved record with the shapes the game uses: a private saved field, constructor defaults,
// nested records by value and by pointer, lists, an enum, a dictionary, an optional number, a
// member seen only by one style and a general-style key that differs from the field name.
class Save {
public:
    std::vector<Entry> Levels;
    std::vector<std::string> Chests;
    Kind LastKind = Kind::Step2;
    Prefs Preferences;
    // Null by default. Field style still writes a record with the defaults of Prefs, while general
    // style writes null.
    std::shared_ptr<Prefs> Shared;
    std::map<std::string, int> Counters;
    // When empty, it is absent from the field-style text and null in the general one.
    std::optional<int> Reward;
    std::int64_t Big = 0;
    float Ratio = 0.5f;
    double Precise = 0;
    // The defaults here and above are mostly nonzero, which lets a test tell a kept default from a
    // zeroed member.
    std::string Note = "hello";
    int FieldOnlyValue = 0;
    int questions = 30;

    int Questions() const { return questions; }

    // The order of the entries is the order of the keys in the text: questions is declared last
    // but written third. An entry with two names uses the first as the field-style key and the
    // second as the general one; a FieldOnly entry is skipped by general style.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("Levels", &Save::Levels), Field("Chests", &Save::Chests),
            Field("questions", "questions_count", &Save::questions), Field("LastKind", &Save::LastKind),
            Field("Preferences", &Save::Preferences), Field("Shared", &Save::Shared),
            Field("Counters", &Save::Counters), Field("Reward", &Save::Reward), Field("Big", &Save::Big),
            Field("Ratio", &Save::Ratio), Field("Precise", &Save::Precise), Field("Note", &Save::Note),
            FieldOnly("FieldOnlyValue", &Save::FieldOnlyValue));
    }
};

TEST(Json, FieldStyleWritesFieldNamesInDeclarationOrder) {
    Save save;
    save.Levels.push_back({"level_1", 120, true, {"03/07/2024 14:05:09"}});
    save.Chests = {"A1"};
    save.LastKind = Kind::Mission;
    // Filled so that its absence from the expected text shows field style dropping dictionaries,
    // not just empty ones.
    save.Counters = {{"x", 1}};
    save.FieldOnlyValue = 9;
    EXPECT_EQ(Json::Serialize(save, true),
              R"({"Levels":[{"Id":"level_1","Score":120,"Won":true,"When":{"value":"03/07/2024 14:05:09"}}],)"
              R"("Chests":["A1"],"questions":30,"LastKind":3,"Preferences":{"Music":true,"Sound":true},)"
              R"("Shared":{"Music":true,"Sound":true},"Big":0,"Ratio":0.5,"Precise":0,"Note":"hello",)"
              R"("FieldOnlyValue":9})");
}

TEST(Json, GeneralStyleWritesPropertiesNullsAndDictionaries) {
    Save save;
    // Given as b then a, but std::map sorts its keys, so the text has a first.
    save.Counters = {{"b", 2}, {"a", 1}};
    save.FieldOnlyValue = 9;
    EXPECT_EQ(Json::Serialize(save, false),
              R"({"Levels":[],"Chests":[],"questions_count":30,"LastKind":2,)"
              R"("Preferences":{"Music":true,"Sound":true},"Shared":null,"Counters":{"a":1,"b":2},)"
              R"("Reward":null,"Big":0,"Ratio":0.5,"Precise":0,"Note":"hello"})");
    save.Reward = 7;
    EXPECT_NE(Json::Serialize(save, false).find(R"("Reward":7)"), std::string::npos);
}

TEST(Json, MissingKeysKeepDefaultsInFieldStyleAndZeroInGeneralStyle) {
    struct Case {
        const char* text;
        bool fieldStyle;
        int questions;
        bool music;
        std::string note;
        float ratio;
        bool hasShared;
        Kind kind;
    };
    // A null string reads as empty even in field style, not as the default "hello". The last row
    // uses the field-style key "questions", which general style does not know, so the count stays
    // 0. Its empty "Shared" object is still enough to create the record.
    const Case cases[] = {
        // field style: the constructor's values survive, nested pointers are made
        {"{}", true, 30, true, "hello", 0.5f, true, Kind::Step2},
        {R"({"questions":4,"Note":null,"Shared":null})", true, 4, true, "", 0.5f, true, Kind::Step2},
        {R"({"Preferences":{"Sound":false}})", true, 30, true, "hello", 0.5f, true, Kind::Step2},
        // general style: every member the text leaves out gets its type's zero
        {"{}", false, 0, false, "", 0.0f, false, Kind::Unknown},
        {R"({"questions_count":4,"Preferences":{"Sound":false}})", false, 4, false, "", 0.0f, false,
         Kind::Unknown},
        {R"({"questions":4,"Shared":{},"LastKind":1})", false, 0, false, "", 0.0f, true, Kind::Step1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.fieldStyle ? " field" : " general"));
        const Save save = Json::Deserialize<Save>(c.text, c.fieldStyle);
        EXPECT_EQ(save.Questions(), c.questions);
        EXPECT_EQ(save.Preferences.Music, c.music);
        EXPECT_EQ(save.Note, c.note);
        EXPECT_EQ(save.Ratio, c.ratio);
        EXPECT_EQ(save.Shared != nullptr, c.hasShared);
        EXPECT_EQ(save.LastKind, c.kind);
        EXPECT_TRUE(save.Levels.empty());
        EXPECT_FALSE(save.Reward.has_value());
    }
    // A nested record present in the general text is made by its constructor, then populated.
    const Save general = Json::Deserialize<Save>(R"({"Shared":{"Music":true}})", false);
    ASSERT_TRUE(general.Shared);
    EXPECT_TRUE(general.Shared->Music);
    // Sound is missing from the text, so it is zeroed inside the nested record too, although Prefs
    // starts it as true.
    EXPECT_FALSE(general.Shared->Sound);
}

TEST(Json, FieldStyleIgnoresDictionariesAndGeneralOnlyMembers) {
    // Both keys are unknown to field style and are skipped without an error.
    const Save save = Json::Deserialize<Save>(R"({"Counters":{"a":1},"questions_count":5})", true);
    EXPECT_TRUE(save.Counters.empty());
    EXPECT_EQ(save.Questions(), 30);
    const Save general = Json::Deserialize<Save>(R"({"Counters":{"a":1},"FieldOnlyValue":5})", false);
    EXPECT_EQ(general.Counters.at("a"), 1);
    EXPECT_EQ(general.FieldOnlyValue, 0);
}

TEST(Json, RoundTripsBothStyles) {
    Save save;
    save.Levels = {{"level_1", 10, false, {}}, {"level_2", -5, true, {"01/02/2025 00:00:00"}}};
    save.Chests = {"A1", "B1"};
    save.LastKind = Kind::Step1;
    save.Preferences.Sound = false;
    save.Shared = std::make_shared<Prefs>(Prefs{false, true});
    save.Counters = {{"k", 3}};
    save.Reward = 12;
    // Beyond the 32-bit range, so a reader that went through int would lose it.
    save.Big = 9'000'000'000'000LL;
    // 0.1 has no exact binary form. Widened to double, this float would print as
    // 0.10000000149011612.
    save.Ratio = 0.1f;
    save.Precise = 1.0 / 3.0;
    save.Note = "\u00e9l\u00e8ve \"quoted\"\n";
    save.questions = 17;
    for (const bool fieldStyle : {true, false}) {
        for (const bool indented : {false, true}) {
            const std::string text = Json::Serialize(save, fieldStyle, indented);
            const Save back = Json::Deserialize<Save>(text, fieldStyle);
            // Texts are compared, not records: field style leaves Counters out, so the record read
            // back can differ from the saved one while the text must not.
            EXPECT_EQ(Json::Serialize(back, fieldStyle, indented), text);
            EXPECT_EQ(back.Ratio, 0.1f);
            EXPECT_EQ(back.Big, save.Big);
            ASSERT_EQ(back.Levels.size(), 2u);
            EXPECT_EQ(back.Levels[1].When.value, "01/02/2025 00:00:00");
        }
    }
    // Floats keep their shortest decimal form rather than the widened double's digits.
    EXPECT_NE(Json::Serialize(save, true).find(R"("Ratio":0.1,)"), std::string::npos);
}

TEST(Json, NoneAtTheTopLevel) {
    const std::shared_ptr<Save> none;
    // With no value at the top level, field style writes an empty text and general style the word
    // null. The lines below read both back as a null pointer, and blank text as well.
    EXPECT_EQ(Json::Serialize(none, true), "");
    EXPECT_EQ(Json::Serialize(none, false), "null");
    EXPECT_EQ(Json::Serialize(std::optional<int>{}, true), "");
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<Save>>("", true), nullptr);
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<Save>>("null", false), nullptr);
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<Save>>("  ", false), nullptr);
    const auto made = Json::Deserialize<std::shared_ptr<Save>>("{}", true);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Questions(), 30);
}

TEST(Json, ListsAndNullableValues) {
    struct Holder {
        std::vector<int> Ids;
        std::vector<std::shared_ptr<Prefs>> Items;
        std::optional<int> Count;
        std::map<int, std::string> Names;
        static constexpr auto Fields() {
            return std::make_tuple(Field("Ids", &Holder::Ids), Field("Items", &Holder::Items),
                                   Field("Count", &Holder::Count), Field("Names", &Holder::Names));
        }
    };
    // A null list reads as an empty one, while a null inside a list of records still becomes a
    // default record.
    const Holder field = Json::Deserialize<Holder>(R"({"Ids":null,"Items":[null,{"Music":false}]})", true);
    EXPECT_TRUE(field.Ids.empty());
    ASSERT_EQ(field.Items.size(), 2u);
    ASSERT_TRUE(field.Items[0]);  // the field style never leaves a record empty
    EXPECT_TRUE(field.Items[0]->Music);
    EXPECT_FALSE(field.Items[1]->Music);

    // The keys are ints written as strings. They sort as numbers, so "2" stays ahead of "10" when
    // written again; sorted as text, "10" would come first.
    const Holder general =
        Json::Deserialize<Holder>(R"({"Items":[null],"Count":null,"Names":{"2":"two","10":"ten"}})", false);
    ASSERT_EQ(general.Items.size(), 1u);
    EXPECT_EQ(general.Items[0], nullptr);
    EXPECT_FALSE(general.Count);
    EXPECT_EQ(general.Names.at(10), "ten");
    EXPECT_EQ(Json::Deserialize<Holder>(R"({"Count":5})", false).Count, 5);
    EXPECT_EQ(Json::Serialize(general, false),
              R"({"Ids":[],"Items":[null],"Count":null,"Names":{"2":"two","10":"ten"}})");
}

TEST(Json, RequiredKeysFailTheGeneralReader) {
    struct Update {
        std::vector<int> Ids;
        std::string From;
        static constexpr auto Fields() {
            // Required asks for the key to be present, not for content: an empty array passes.
            return std::make_tuple(Field("ids", &Update::Ids).Required(), Field("from", &Update::From));
        }
    };
    EXPECT_NO_THROW(Json::Deserialize<Update>(R"({"ids":[]})", false));
    EXPECT_THROW(Json::Deserialize<Update>(R"({"from":"x"})", false), JsonError);
    EXPECT_NO_THROW(Json::Deserialize<Update>(R"({"from":"x"})", true));  // the field style has no such rule
}

TEST(Json, BadTextAndMismatchedValuesThrowWithThePath) {
    struct Case {
        const char* text;
        // Looked for anywhere in the error message, so a row can check the wording, the path or
        // both.
        const char* fragment;
    };
    // In a path, $ is the root and indexes count from 0, so a bad Score in the second level is
    // $.Levels[1].Score. 3000000000 is above the int limit of 2147483647, and 1e400 is too large
    // even for a double. The last row shows that the value of an unknown key must still be well
    // formed, although it is skipped.
    const Case cases[] = {
        {"{", "Malformed JSON"},
        {"{\"Chests\":[\"a\",]}", "Malformed JSON"},
        {R"({"Levels":[1]})", "Expected an object, found a number 1 at $.Levels[0]"},
        {"[1,2]", "Expected an object"},
        {R"({"Levels":[{"Id":"a"},{"Score":"lots"}]})", "at $.Levels[1].Score"},
        {R"({"questions":3000000000})", "at $.questions"},
        {R"({"questions":1.5})", "at $.questions"},
        {R"({"Chests":{"a":1}})", "Expected an array"},
        {R"({"Preferences":{"Music":"maybe"}})", "at $.Preferences.Music"},
        {R"({"Big":1e400})", "at $.Big"},
        {R"({"Note":"a"} x)", "Malformed JSON: unexpected text after the value"},
        {R"({"Note":"a\q"})", "Malformed JSON: bad escape"},
        {"{\"Note\":\"a\nb\"}", "Malformed JSON: control character"},
        {R"({"Ratio":01})", "Malformed JSON"},
        {R"({"Ratio":-})", "Malformed JSON"},
        {R"({"Note" "a"})", "Malformed JSON"},
        {R"({"Unknown":[1,{"a":tru}]})", "Malformed JSON"},
    };
    for (const auto& c : cases) {
        try {
            (void)Json::Deserialize<Save>(c.text, true);
            // Reached only when the read returned without throwing.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos)
                << c.text << " -> " << error.what();
        }
    }
}

TEST(Json, LenientScalarsTheGeneralLibraryAccepts) {
    // Numbers and bools may come as strings, in any of the forms shown, and 2.0 fits an integer
    // because it has no fraction. Sound takes the number 1 as true, and Note takes the number 5 as
    // the text "5".
    const Save save = Json::Deserialize<Save>(
        R"({"questions_count":"12","Big":2.0,"Ratio":"0.25","Preferences":{"Music":"True","Sound":1},"Note":5})",
        false);
    EXPECT_EQ(save.Questions(), 12);
    EXPECT_EQ(save.Big, 2);
    EXPECT_EQ(save.Ratio, 0.25f);
    EXPECT_TRUE(save.Preferences.Music);
    EXPECT_TRUE(save.Preferences.Sound);
    EXPECT_EQ(save.Note, "5");
}

TEST(Json, BrokenUtf8IsWrittenNotThrown) {
    Save save;
    // The byte 0xFF cannot occur in UTF-8. The writer puts U+FFFD in its place, which is the bytes
    // EF BF BD, and keeps the text around it.
    save.Note = "bad \xff byte";
    const std::string text = Json::Serialize(save, true);
    EXPECT_NE(text.find("bad \xef\xbf\xbd byte"), std::string::npos);
}

}  // namespace
}  // namespace Vexo::Engine

namespace Vexo::Engine {
namespace {

TEST(Json, StringsEscapeAndUnescapeLikeJson) {
    struct Text {
        std::string Value;
        static constexpr auto Fields() { return std::make_tuple(Field("Value", &Text::Value)); }
    };
    // The zero byte is added as a separate one-character string, because building a std::string
    // from a literal stops at the first zero.
    const Text text{std::string("quote\" back\\ tab\t nl\n bell\x07 nul") + std::string(1, '\0') +
                    " \u00e9 \U0001F600 /"};
    const std::string written = Json::Serialize(text, true);
    EXPECT_EQ(written,
              "{\"Value\":\"quote\\\" back\\\\ tab\\t nl\\n bell\\u0007 nul\\u0000 \u00e9 \U0001F600 /\"}");
    EXPECT_EQ(Json::Deserialize<Text>(written, true).Value, text.Value);
    // What other writers send: escaped slashes, \u escapes, surrogate pairs, a lone surrogate.
    EXPECT_EQ(Json::Deserialize<Text>(R"({"Value":"a\/b \u00e9\u20AC \ud83d\ude00 \ud800x"})", false).Value,
              "a/b \u00e9\u20ac \U0001F600 \xef\xbf\xbdx");
    // The nlohmann tree reads our text the same way.
    EXPECT_EQ(Json::Parse(written)["Value"].get<std::string>(), text.Value);
}

TEST(Json, FreeFormMembersAndIndentation) {
    struct Wrapper {
        JsonValue Extra;
        std::vector<int> Ids;
        static constexpr auto Fields() {
            return std::make_tuple(Field("Extra", &Wrapper::Extra), Field("Ids", &Wrapper::Ids));
        }
    };
    // Extra takes whatever JSON stands there. Its keys come back as b then a, so the order of the
    // text is kept and not sorted.
    const auto read = Json::Deserialize<Wrapper>(R"({"Extra":{"b":[1,{"c":null}],"a":"x"},"Ids":[]})", false);
    EXPECT_EQ(read.Extra["a"], "x");
    EXPECT_EQ(Json::Serialize(read, false), R"({"Extra":{"b":[1,{"c":null}],"a":"x"},"Ids":[]})");
    // Each level is indented by four spaces, and the empty list stays on one line as [].
    EXPECT_EQ(
        Json::Serialize(read, true, true),
        "{\n    \"Extra\": {\n        \"b\": [\n            1,\n            {\n                \"c\": null\n"
        "            }\n        ],\n        \"a\": \"x\"\n    },\n    \"Ids\": []\n}");
    // Indented text reads back to the same record.
    EXPECT_EQ(Json::Serialize(Json::Deserialize<Wrapper>(Json::Serialize(read, false, true), false), false),
              Json::Serialize(read, false));
}

TEST(Json, DeepNestingIsRefusedNotRecursedInto) {
    struct Small {
        int A = 0;
        static constexpr auto Fields() { return std::make_tuple(Field("A", &Small::A)); }
    };
    // The nesting sits under a key the record does not have, so the depth limit must hold while
    // skipping a value too. With one call per bracket, 100,000 levels could exhaust the stack,
    // which no catch could handle.
    const std::string deep = "{\"Unknown\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_THROW(Json::Deserialize<Small>(deep, true), JsonError);
    // A hundred levels pass, and A must still be read after them, so the skip has to end at the
    // matching bracket.
    const std::string fine = "{\"Unknown\":" + std::string(100, '[') + std::string(100, ']') + ",\"A\":3}";
    EXPECT_EQ(Json::Deserialize<Small>(fine, true).A, 3);
}

}  // namespace
}  // namespace Vexo::Engine

namespace Vexo::Engine {
namespace {

TEST(Json, OrderedDictionariesKeepTheirOrder) {
    struct Table {
        nlohmann::ordered_map<std::string, int> Scores;
        // Holds a single entry in this test, because the order of an unordered_map is unspecified
        // and could not be compared with a literal.
        std::unordered_map<std::string, std::string> Names;
        static constexpr auto Fields() {
            return std::make_tuple(Field("Scores", &Table::Scores), Field("Names", &Table::Names));
        }
    };
    // The key a comes twice. The later value 4 wins but keeps the place of the first, between z
    // and m.
    const auto table =
        Json::Deserialize<Table>(R"({"Scores":{"z":1,"a":2,"m":3,"a":4},"Names":{"k":"v"}})", false);
    EXPECT_EQ(Json::Serialize(table, false), R"({"Scores":{"z":1,"a":4,"m":3},"Names":{"k":"v"}})");
    EXPECT_EQ(Json::Serialize(table, true), "{}");  // no dictionaries in field style
}

}  // namespace
}  // namespace Vexo::Engine

namespace Vexo::Engine {
namespace {

// Damaged saves (torn writes, flipped bytes) must fail cleanly or read as something that then
// writes and reads back unchanged.
TEST(Json, DamagedTextFailsCleanlyOrReadsStably) {
    struct Inner {
        std::string s;
        float f = 0;
        std::vector<int> v;
        static constexpr auto Fields() {
            return std::make_tuple(Field("s", &Inner::s), Field("f", &Inner::f), Field("v", &Inner::v));
        }
    };
    // Holds one member of each shape the reader handles differently, so that damage can land in
    // any of them.
    struct Outer {
        std::vector<Inner> items;
        std::shared_ptr<Inner> ptr;
        std::optional<int> opt;
        std::map<int, std::string> m;
        Kind k = Kind::Unknown;
        std::int64_t big = 0;
        std::uint64_t u = 0;
        bool b = false;
        JsonValue raw;
        static constexpr auto Fields() {
            return std::make_tuple(Field("items", &Outer::items), Field("ptr", &Outer::ptr),
                                   Field("opt", &Outer::opt), Field("m", &Outer::m), Field("k", &Outer::k),
                                   Field("big", &Outer::big), Field("u", &Outer::u), Field("b", &Outer::b),
                                   Field("raw", &Outer::raw));
        }
    };
    // The integers sit at the edges: -9007199254740993 is one step past what a double can hold
    // exactly, and 18446744073709551615 is the largest 64-bit unsigned value, too big for a signed
    // one.
    const std::string seed =
        R"({"items":[{"s":"h\u00e9\"llo","f":1.5,"v":[1,2,3]},{"s":"x","f":-2e3,"v":[]}],"ptr":{"s":"p"},"opt":5,)"
        R"("m":{"1":"a","22":"b"},"k":1,"big":-9007199254740993,"u":18446744073709551615,"b":true,)"
        R"("raw":{"q":[null,true,{"z":"w"}]}})";
    // Mostly characters that mean something in JSON, so that edits often give nearly valid text.
    // The last bytes add pieces of UTF-8 and a byte that is invalid in it.
    const std::string alphabet = "{}[]\",:\\0123456789-+.eEtrufalsn \t\nu\xc3\xa9\xff";
    // The seed is fixed and the standard defines the sequence of mt19937, so a failing round comes
    // back on the next run.
    std::mt19937 random(20260101);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        // One to three edits. The loop stops once the text is empty, since the remainder by
        // text.size() below would then divide by zero.
        for (int edit = 1 + static_cast<int>(random() % 3); edit > 0 && !text.empty(); --edit) {
            const std::size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 4) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    // Removes one to five bytes; erase stops at the end of the text when fewer are
                    // left.
                    text.erase(at, 1 + random() % 5);
                    break;
                case 2:
                    text.insert(at, 1, c);
                    break;
                default:
                    // Cuts off everything from this point, like a write that stopped halfway.
                    text.resize(at);
                    break;
            }
        }
        for (const bool fieldStyle : {true, false}) {
            try {
                // The first result is not compared with the damaged text, which may have lost keys
                // or spacing. What must hold is that this written form reads and writes back to
                // itself.
                const std::string written =
                    Json::Serialize(Json::Deserialize<Outer>(text, fieldStyle), fieldStyle);
                ASSERT_EQ(Json::Serialize(Json::Deserialize<Outer>(written, fieldStyle), fieldStyle), written)
                    << text;
                // Counts each style on its own, so one round can add two.
                ++read;
            } catch (const JsonError&) {
            }
        }
    }
    EXPECT_GT(read, 100);  // the damage left plenty of texts readable, so both paths ran
}

}  // namespace
}  // namespace Vexo::Engine
