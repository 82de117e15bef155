/*
 * Checks the JSON service's two styles, chosen by a flag on each call, and the date record that
 * travels through it as text. One style uses a field's first name and the other its second, and
 * they also differ on absent values, null and indentation. The date tests go from a DateTime to
 * its text and back, then through the service.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/JSON/JsonService.h"
#include "game/Models/SerializableDateTime.h"

namespace Vexo {
namespace {

// Each field is registered with two names, one for each style. The non-zero default of 30 makes it
// visible whether a reader keeps the constructor's value or overwrites it when the key is absent.
struct Rules {
    int TimeToEarnQuestion = 30;
    std::optional<int> RewardQuantity;
    std::map<std::string, std::string> Texts;
    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("TimeToEarnQuestion", "time_to_earn", &Rules::TimeToEarnQuestion),
            Engine::Field("RewardQuantity", "reward_quantity", &Rules::RewardQuantity),
            Engine::Field("Texts", "texts", &Rules::Texts));
    }
};

TEST(JsonService, TheStyleIsChosenPerCall) {
    JsonService service;
    IJsonService& json = service;
    // The general reader populates defaults: the constructor's 30 becomes 0.
    EXPECT_EQ(json.Deserialize<Rules>("{}", false).TimeToEarnQuestion, 0);
    EXPECT_EQ(json.Deserialize<Rules>("{}", true).TimeToEarnQuestion, 30);
    EXPECT_EQ(json.Deserialize<Rules>(R"({"time_to_earn":5})", false).TimeToEarnQuestion, 5);

    Rules rules;
    rules.Texts = {{"a", "b"}};
    // Only the number is written in this style: the unset quantity is left out, and so is the map,
    // although it holds an entry. The other style writes all three, with null for the unset one.
    EXPECT_EQ(json.Serialize(rules, true), R"({"TimeToEarnQuestion":30})");
    EXPECT_EQ(json.Serialize(rules, false),
              R"({"time_to_earn":30,"reward_quantity":null,"texts":{"a":"b"}})");
    // The third argument asks for indented output, four spaces in the first style and two in the
    // second.
    EXPECT_EQ(json.Serialize(rules, true, true), "{\n    \"TimeToEarnQuestion\": 30\n}");
    EXPECT_EQ(json.Serialize(rules, false, true).substr(0, 20), "{\n  \"time_to_earn\": ");
}

TEST(JsonService, NoneAndErrorsPassThrough) {
    JsonService service;
    IJsonService& json = service;
    // A null pointer becomes empty text in one style and the word null in the other. Reading in
    // the first style accepts both forms as a null pointer.
    EXPECT_EQ(json.Serialize(std::shared_ptr<Rules>(), true), "");
    EXPECT_EQ(json.Serialize(std::shared_ptr<Rules>(), false), "null");
    EXPECT_EQ(json.Deserialize<std::shared_ptr<Rules>>("null", true), nullptr);
    EXPECT_EQ(json.Deserialize<std::shared_ptr<Rules>>("", true), nullptr);
    EXPECT_EQ(json.Deserialize<std::optional<int>>("null", false), std::nullopt);
    // Broken syntax and a well-formed value of the wrong type end in the same exception type.
    EXPECT_THROW(json.Deserialize<Rules>("{oops}", true), Engine::JsonError);
    EXPECT_THROW(json.Deserialize<Rules>(R"({"time_to_earn":"soon"})", false), Engine::JsonError);
}

TEST(SerializableDateTime, HoldsTheDateAsText) {
    // The text puts the month first, so 7 March becomes 03/07. It has no place for the final 600,
    // which is why the value read back equals the date built without it.
    const auto date = Engine::DateTime::FromParts(2024, 3, 7, 14, 5, 9, 600);
    const SerializableDateTime record = date;
    EXPECT_TRUE(record.HasValue());
    EXPECT_EQ(record.Text(), "03/07/2024 14:05:09");
    EXPECT_EQ(record.Value(), Engine::DateTime::FromParts(2024, 3, 7, 14, 5, 9));  // whole seconds
    EXPECT_EQ(std::optional<Engine::DateTime>(record), Engine::DateTime::FromParts(2024, 3, 7, 14, 5, 9));

    EXPECT_FALSE(SerializableDateTime::Empty().HasValue());
    EXPECT_EQ(SerializableDateTime::Empty().ToOptional(), std::nullopt);
    EXPECT_EQ(SerializableDateTime(std::optional<Engine::DateTime>()), SerializableDateTime::Empty());
    // Text that is not a date reads as the smallest date, yet still counts as a value.
    const auto garbage = SerializableDateTime::FromText("not a date");
    EXPECT_TRUE(garbage.HasValue());
    EXPECT_EQ(garbage.Value(), Engine::DateTime::MinValue());

    JsonService json;
    EXPECT_EQ(json.Serialize(record, true), R"({"value":"03/07/2024 14:05:09"})");
    EXPECT_EQ(json.Serialize(SerializableDateTime::Empty(), true), R"({"value":""})");
    EXPECT_EQ(json.Deserialize<SerializableDateTime>(R"({"value":"12/31/1999 23:59:59"})", true).Value(),
              Engine::DateTime::FromParts(1999, 12, 31, 23, 59, 59));
    // A missing key leaves the record empty, just like the empty text that an empty record writes.
    EXPECT_FALSE(json.Deserialize<SerializableDateTime>("{}", true).HasValue());
}

}  // namespace
}  // namespace Vexo
