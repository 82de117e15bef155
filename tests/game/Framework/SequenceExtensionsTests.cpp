/*
 * Checks helpers that search, merge, deduplicate, shuffle and visit sequences, partly through
 * tables of inputs and expected lists. Many items are keyed by their first letter, so "b1" and
 * "b2" count as equal while their digits show which one survived. The order of a random pick
 * depends on the state of the shared generator, so that check seeds it again before each side of
 * the comparison.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/Framework/SequenceExtensions.h"

namespace Vexo {
namespace {

using S = SequenceExtensions;
using Strings = std::vector<std::string>;

// Items keyed by their first letter: "b2" and "b1" share the key 'b'.
char Letter(const std::string& item) {
    // The test for empty comes first; an empty string gets the null character as its key.
    return item.empty() ? '\0' : item[0];
}

TEST(SequenceExtensionsTest, IndexAndNeighbourLookups) {
    const Strings items = {"a", "b", "c"};
    struct Case {
        std::string element;
        int index;
        std::string next;
        std::string previous;
    };
    // Next is the item at index + 1 and previous the one at index - 1. For "c" that is index 3,
    // past the end, so next is the empty default.
    const std::vector<Case> cases = {
        {"a", 0, "b", ""},   // the first item has no previous
        {"b", 1, "c", "a"},  //
        {"c", 2, "", "b"},   // the last item has no next
        {"z", -1, "a", ""},  // not there: next is the first item (-1 + 1), previous the default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(S::IndexOf(items, c.element), c.index);
        EXPECT_EQ(S::NextElementOrDefault(items, c.element), c.next);
        EXPECT_EQ(S::PreviousElementOrDefault(items, c.element), c.previous);
    }

    // Absent items are found among absent items; a linked list walks like any sequence.
    const std::vector<std::shared_ptr<int>> pointers = {std::make_shared<int>(1), nullptr};
    EXPECT_EQ(S::IndexOf(pointers, std::shared_ptr<int>()), 1);
    const std::list<int> numbers = {4, 5, 6};
    EXPECT_EQ(S::IndexOf(numbers, 6), 2);
    // 6 is the last number, so the answer is the default int, which looks the same as a stored 0.
    EXPECT_EQ(S::NextElementOrDefault(numbers, 6), 0);
}

TEST(SequenceExtensionsTest, MergeReplaceAndDistinctByKey) {
    struct Case {
        const char* name;
        Strings first;
        Strings other;
        Strings merged;
    };
    // In the first case b2 takes the place of b1, c2 finds no match and is appended, and c3 then
    // replaces c2. In the third, a3 replaces a1, c1 is appended, a4 replaces a3 at the front and
    // c2 replaces c1, while a2 stays because the search stops at the first match.
    const std::vector<Case> cases = {
        {"replace in place, append, then replace the appended",
         {"a1", "b1"},
         {"b2", "c2", "c3"},
         {"a1", "b2", "c3"}},
        {"only the first match is replaced", {"a1", "a2"}, {"a3"}, {"a3", "a2"}},
        {"repeated keys on both sides",
         {"a1", "b1", "a2"},
         {"a3", "c1", "a4", "c2"},
         {"a4", "b1", "a2", "c2"}},
        {"empty first", {}, {"x1", "x2"}, {"x2"}},
        {"empty other", {"q1"}, {}, {"q1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(S::MergeReplaceAsList(c.first, c.other, Letter), c.merged);
    }

    EXPECT_EQ(S::Distinct(Strings{"x1", "y1", "x2"}, Letter), (Strings{"x1", "y1"}));
    EXPECT_EQ(S::Distinct(Strings{}, Letter), Strings{});
    // A key type without a hash still works.
    struct Key {
        int v;
        bool operator==(const Key&) const = default;
    };
    // The keys are 1, 0, 1, 0, so 1 and 2 stay and 3 and 4 are dropped as repeats.
    EXPECT_EQ(S::Distinct(std::vector<int>{1, 2, 3, 4}, [](int i) { return Key{i % 2}; }),
              (std::vector<int>{1, 2}));

    S::StructEqualityComparer<std::string, char> byLetter(Letter);
    EXPECT_TRUE(byLetter.Equals("b1", "b2"));
    EXPECT_FALSE(byLetter.Equals("a1", "b1"));
    // Items that compare equal must hash alike, or a hashed lookup would miss them.
    EXPECT_EQ(byLetter.GetHashCode("b1"), byLetter.GetHashCode("b9"));
}

TEST(SequenceExtensionsTest, RandomPicks) {
    Engine::Random::Shared().Seed(7);
    EXPECT_EQ(S::RandomOrDefault(Strings{}), "");
    EXPECT_EQ(S::RandomOrDefault(Strings{"only"}), "only");
    EXPECT_EQ(S::RandomOrDefault(std::vector<std::optional<int>>{}), std::nullopt);

    const Strings items = {"a", "b", "c", "d", "e"};
    for (int count : {-1, 0, 3, 5, 9}) {
        SCOPED_TRACE(count);
        const auto taken = S::TakeRandomAsArray(items, count);
        // The sign is tested before the conversion: -1 as size_t is huge, and the minimum would
        // then be 5 instead of 0.
        const std::size_t expected = count <= 0 ? 0 : std::min<std::size_t>(count, items.size());
        ASSERT_EQ(taken.size(), expected);
        // Every item at most once.
        EXPECT_EQ(S::Distinct(taken, [](const std::string& s) { return s; }).size(), taken.size());
    }

    // The order is that of one draw per item, in item order: the same seed gives the same order.
    Engine::Random::Shared().Seed(11);
    const auto once = S::TakeRandomAsArray(items, 5);
    Engine::Random::Shared().Seed(11);
    std::vector<std::pair<float, std::string>> expected;
    for (const auto& item : items) expected.emplace_back(Engine::Random::Shared().Value(), item);
    // Compares the draws alone, and the sort is stable, so items with equal draws would keep their
    // item order.
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Strings order;
    for (auto& [draw, item] : expected) order.push_back(item);
    EXPECT_EQ(once, order);
}

TEST(SequenceExtensionsTest, ForEachVisitsInOrderAndReturnsTheCollection) {
    Strings items = {"a", "b"};
    std::string seen;
    auto& same = S::ForEach(items, [&](const std::string& item) { seen += item; });
    // Compares addresses, so a returned copy with equal contents would fail.
    EXPECT_EQ(&same, &items);
    // With two parameters the callback also gets the index, counted from 0, and it may change the
    // items in place.
    S::ForEach(items, [&](std::string& item, int index) { item += std::to_string(index); });
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(items, (Strings{"a0", "b1"}));
}

}  // namespace
}  // namespace Vexo
