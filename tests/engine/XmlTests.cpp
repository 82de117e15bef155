/*
 * Exercises the XML reader on one shared catalogue and on short inline documents. Each test parses
 * its own document, takes nodes by tag name or by child, and then checks names, attributes,
 * children or text. Removing comments is the one change made to a tree, and its effect is read
 * back through a node fetched earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Xml.h"

namespace Vexo::Engine {
namespace {

// Gives the ids in list order, so comparing the result checks order as well as membership; an
// element without an id shows as "?".
std::vector<std::string> Ids(const XmlNodeList& nodes) {
    std::vector<std::string> ids;
    for (const auto& node : nodes) ids.emplace_back(node.Attribute("id").value_or("?"));
    return ids;
}

// Holds two top-level config elements, comments at three depths and a world inside a comment,
// which no lookup may return.
constexpr const char* Catalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- top-level comment -->
<config>
  <world id="A1">
    <!-- <world id="commented-out"/> -->
    <decos><deco posX="1" posY="2" link="x"/><!-- between --><deco posX="3" posY="4" link="y"/></decos>
    <chest posX="5" posY="6"><questions value="3"/><bomb count="1" other="9"/></chest>
  </world>
  <group><world id="B1"><world id="B1-inner"/></world></group>
</config>
<config><world id="C1"/></config>
)";

TEST(Xml, FindsElementsByTagAtAnyDepthAcrossSeveralRoots) {
    XmlDocument document = XmlDocument::Parse(Catalogue);
    // Matches come in document order, an outer element before the one nested in it: B1, then
    // B1-inner.
    EXPECT_EQ(Ids(document.GetElementsByTagName("world")),
              (std::vector<std::string>{"A1", "B1", "B1-inner", "C1"}));
    EXPECT_EQ(document.DocumentElement().Name(), "config");
    EXPECT_TRUE(document.GetElementsByTagName("nothing").empty());
    // Lookups below one element stay below it.
    const XmlNode group = document.GetElementsByTagName("group").at(0);
    EXPECT_EQ(Ids(group.GetElementsByTagName("world")), (std::vector<std::string>{"B1", "B1-inner"}));
}

TEST(Xml, RemovesCommentsEverywhere) {
    XmlDocument document = XmlDocument::Parse(Catalogue);
    const XmlNode decos = document.GetElementsByTagName("decos").at(0);
    EXPECT_EQ(decos.ChildNodes().size(), 3u);  // two elements and a comment
    document.RemoveComments();
    // The children are asked for again through the node obtained before the removal, so that node
    // must see the changed tree.
    const auto children = decos.ChildNodes();
    ASSERT_EQ(children.size(), 2u);
    for (const auto& child : children) EXPECT_TRUE(child.IsElement());
    for (const auto& node : document.ChildNodes()) EXPECT_NE(node.Kind(), XmlNodeKind::Comment);
    // White space between elements is not a node.
    const XmlNode world = document.GetElementsByTagName("world").at(0);
    EXPECT_EQ(world.ChildNodes().size(), 2u);
}

TEST(Xml, ReadsAttributesByNameAndByPosition) {
    const XmlDocument document = XmlDocument::Parse(Catalogue);
    const XmlNode chest = document.GetElementsByTagName("chest").at(0);
    const XmlNode bomb = chest.FirstChild("bomb");
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb.AttributeCount(), 2u);
    // Asserted first because the next lines dereference the optional result.
    ASSERT_TRUE(bomb.Attribute(0));
    EXPECT_EQ(bomb.Attribute(0)->Name, "count");
    EXPECT_EQ(bomb.Attribute(0)->Value, "1");
    EXPECT_EQ(bomb.Attribute(1)->Value, "9");
    // Positions start at 0, so with two attributes 2 is the first one out of range.
    EXPECT_FALSE(bomb.Attribute(2));
    EXPECT_EQ(bomb.Attribute("other"), "9");
    EXPECT_FALSE(bomb.Attribute("missing"));
    EXPECT_EQ(chest.FirstChild("questions").Attribute(0)->Value, "3");
    // A missing child is an empty node that answers nothing, never a crash.
    const XmlNode none = chest.FirstChild("letter");
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.Attribute(0));
    EXPECT_TRUE(none.ChildNodes().empty());
    EXPECT_EQ(none.Name(), "");
}

TEST(Xml, TextAndMalformedInput) {
    const XmlDocument document =
        XmlDocument::Parse("<q><t>Quelle <b>est</b> la</t><![CDATA[ r\u00e9ponse ]]></q>");
    // Text is joined across nested elements and CDATA with its spaces kept: "la" is followed by
    // the CDATA's own leading space, and its trailing space ends the result.
    EXPECT_EQ(document.DocumentElement().InnerText(), "Quelle est la r\u00e9ponse ");
    // In order: empty input, an unclosed element, a mismatched end tag, an unterminated attribute
    // value, and bare text with a stray bracket.
    for (const char* bad : {"", "<a>", "<a></b>", "<a x='1></a>", "text < only"}) {
        EXPECT_THROW(XmlDocument::Parse(bad), XmlError) << bad;
    }
    // Deep nesting is walked without recursion.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<n>";
    deep += "<leaf id='x'/>";
    for (int i = 0; i < 20000; ++i) deep += "</n>";
    // The parsed document is a temporary, so this line also destroys a tree 20000 levels deep.
    EXPECT_EQ(XmlDocument::Parse(deep).GetElementsByTagName("leaf").size(), 1u);
}

}  // namespace
}  // namespace Vexo::Engine
