/*
 * Pins down the text that types and values turn into for logs. SimpleTypeName, FullTypeName and
 * TypeId are checked on types alone, ToText on values. The small types in Vexo are the inputs, and
 * their named namespace matters because it appears in the expected strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/ToText.h"
#include "engine/core/TypeName.h"

namespace Vexo {
struct PlainRecord {};
namespace Outer {
struct Holder {
    struct Nested {};
};
}  // namespace Outer
template <class T>
struct Box {};
// The static TypeName replaces the declared name, so the result is "SimpleRouter`1" and not
// "Named".
struct Named {
    static constexpr std::string_view TypeName = "SimpleRouter`1";
};
struct Printable {
    std::string ToString() const { return "printed"; }
};
enum class Mode { A = 3 };
enum class Named2 { First = 1 };
// Must stay in Named2's namespace: it is declared after ToText.h, so a template there can find it
// only through its argument's type.
inline std::string ToString(Named2) {
    return "First";
}
}  // namespace Vexo

namespace Vexo::Engine {
namespace {

TEST(TypeNameTest, SimpleAndFullNames) {
    EXPECT_EQ(SimpleTypeName<PlainRecord>(), "PlainRecord");
    EXPECT_EQ(SimpleTypeName<Outer::Holder::Nested>(), "Nested");
    EXPECT_EQ(SimpleTypeName<Box<Outer::Holder>>(), "Box<Vexo::Outer::Holder>");
    EXPECT_EQ(SimpleTypeName<Named>(), "SimpleRouter`1");
    EXPECT_EQ(SimpleTypeName<int>(), "int");
    EXPECT_EQ(FullTypeName<PlainRecord>(), "Vexo.PlainRecord");
    EXPECT_EQ(FullTypeName<Outer::Holder::Nested>(), "Vexo.Outer.Holder.Nested");
    EXPECT_EQ(TypeId::Of<PlainRecord>(), TypeId::Of<PlainRecord>());
    EXPECT_FALSE(TypeId::Of<PlainRecord>() == TypeId::Of<Named>());
}

TEST(TypeNameTest, ValuesAsLogText) {
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(42), "42");
    EXPECT_EQ(ToText(0.5f), "0.5");
    EXPECT_EQ(ToText(std::string("word")), "word");
    EXPECT_EQ(ToText(std::optional<bool>()), "");
    EXPECT_EQ(ToText(std::optional<bool>(true)), "True");
    EXPECT_EQ(ToText(Printable{}), "printed");
    // Mode has no ToString, so its number 3 is the text; Named2::First gives "First", not 1.
    EXPECT_EQ(ToText(Mode::A), "3");
    EXPECT_EQ(ToText(Named2::First), "First");
    EXPECT_EQ(ToText(PlainRecord{}), "Vexo.PlainRecord");
}

}  // namespace
}  // namespace Vexo::Engine
