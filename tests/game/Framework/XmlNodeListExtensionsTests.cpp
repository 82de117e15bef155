/*
 * Checks ForEach and SelectToList on three parsed nodes: both go in document order, and an
 * exception from the callback ends the walk and reaches the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Framework/XmlNodeListExtensions.h"

namespace Vexo {
namespace {

TEST(XmlNodeListExtensions, WalksAndSelectsInNodeOrderAndLetsErrorsThrough) {
    const auto document = Engine::XmlDocument::Parse("<r><l id='1'/><l id='2'/><l id='3'/></r>");
    const Engine::XmlNodeList levels = document.GetElementsByTagName("l");

    std::string seen;
    const auto& same = XmlNodeListExtensions::ForEach(
        levels, [&](const Engine::XmlNode& n) { seen += std::string(*n.Attribute("id")); });
    EXPECT_EQ(seen, "123");
    // Comparing addresses shows that the very list passed in comes back, not a copy of it.
    EXPECT_EQ(&same, &levels);

    const std::vector<int> ids = XmlNodeListExtensions::SelectToList(
        levels, [](const Engine::XmlNode& n) { return std::stoi(std::string(*n.Attribute("id"))); });
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

    int visited = 0;
    EXPECT_THROW(XmlNodeListExtensions::ForEach(levels,
                                                [&](const Engine::XmlNode&) {
                                                    // Throws at the second of three nodes, so a count of
                                                    // 2 proves that the third is not visited.
                                                    if (++visited == 2) throw std::runtime_error("stop");
                                                }),
                 std::runtime_error);
    EXPECT_EQ(visited, 2);
}

}  // namespace
}  // namespace Vexo
