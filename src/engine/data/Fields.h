#pragma once

#include <string_view>
#include <tuple>

namespace Vexo::Engine {

// How a record tells both JSON serialisers about its members, once.
//
//   struct GameLevel {
//       std::string Id;
//       int Score = 0;
//       static constexpr auto Fields() {
//           return std::make_tuple(Engine::Field("Id", &GameLevel::Id),
//                                  Engine::Field("Score", &GameLevel::Score));
//       }
//   };
//
// `name` is the key in the field style (the member's field name, private saved fields
// included); `property` is the key in the general style (a property-name attribute), the same
// as `name` unless given. Flags say in which style a member takes part. `.Required()` makes the
// general-style reader fail on a text that lacks the key (see engine/data/Json.h).
enum class FieldStyles : unsigned { FieldStyle = 1, GeneralStyle = 2, Both = 3 };

template <class Record, class Member>
struct FieldInfo {
    std::string_view name;
    std::string_view property;
    Member Record::*member;
    FieldStyles styles = FieldStyles::Both;
    bool required = false;

    constexpr bool InFieldStyle() const { return (static_cast<unsigned>(styles) & 1u) != 0; }
    constexpr bool InGeneralStyle() const { return (static_cast<unsigned>(styles) & 2u) != 0; }

    constexpr FieldInfo Required() const {
        FieldInfo copy = *this;
        copy.required = true;
        return copy;
    }
};

template <class Record, class Member>
constexpr FieldInfo<Record, Member> Field(std::string_view name, Member Record::*member) {
    return {name, name, member, FieldStyles::Both, false};
}

template <class Record, class Member>
constexpr FieldInfo<Record, Member> Field(std::string_view name, std::string_view property,
                                          Member Record::*member) {
    return {name, property, member, FieldStyles::Both, false};
}

// A member only the field style saves (a field the general library does not see).
template <class Record, class Member>
constexpr FieldInfo<Record, Member> FieldOnly(std::string_view name, Member Record::*member) {
    return {name, name, member, FieldStyles::FieldStyle, false};
}

// A member only the general style sees (a property with a name attribute).
template <class Record, class Member>
constexpr FieldInfo<Record, Member> PropertyOnly(std::string_view property, Member Record::*member) {
    return {property, property, member, FieldStyles::GeneralStyle, false};
}

}  // namespace Vexo::Engine
