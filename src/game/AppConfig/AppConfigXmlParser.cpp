/*
 * Turns catalogue XML into model objects, one reader function per element. Parse finds the
 * achievement and world elements, and a world's reader calls those for its chest and levels. Each
 * reader builds a path to its element and hands it down, so an error deep inside reads like: world
 * "w1" > level "l2" has no attribute "type". Failures go through one throwing function, so the
 * readers return finished objects and need no error results.
 */
#include "game/AppConfig/AppConfigXmlParser.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Xml.h"
#include "engine/text/Parse.h"
#include "game/Models/CurrencyUtils.h"

namespace Vexo {

namespace {

using Engine::XmlNode;

[[noreturn]] void Fail(const std::string& message) {
    throw std::invalid_argument("[AppConfigXmlParser] " + message);
}

// "level \"level_3\"" style, for error lines.
std::string Where(const XmlNode& node) {
    // A missing id just leaves the bare element name, so the path can be built before the id
    // itself is checked.
    std::string where(node.Name());
    if (const auto id = node.Attribute("id")) where += " \"" + std::string(*id) + "\"";
    return where;
}

// Child elements of a node where only elements (and comments, removed before) may stand;
// text between them is an authoring error.
std::vector<XmlNode> ChildElements(const XmlNode& node, const std::string& where) {
    std::vector<XmlNode> children;
    for (const XmlNode& child : node.ChildNodes()) {
        // Nodes that are neither elements nor text are passed over silently.
        if (child.IsElement()) {
            children.push_back(child);
        } else if (child.Kind() == Engine::XmlNodeKind::Text) {
            Fail(where + " holds text \"" + child.InnerText() + "\" among its child elements");
        }
    }
    return children;
}

std::string Text(const XmlNode& node, const char* attribute, const std::string& where) {
    const auto value = node.Attribute(attribute);
    if (!value) Fail(where + " has no attribute \"" + attribute + "\"");
    return std::string(*value);
}

// Works on plain text so that chest rewards, whose attribute name is not fixed, can use it too.
// The caller supplies the description for the message, as in: world "w1" > chest: "posX" "abc" is
// not an integer.
int Integer(std::string_view text, const std::string& what, const std::string& where) {
    const auto number = Engine::TryParseInt(text);
    if (!number) Fail(where + ": " + what + " \"" + std::string(text) + "\" is not an integer");
    return *number;
}

int Integer(const XmlNode& node, const char* attribute, const std::string& where) {
    return Integer(Text(node, attribute, where), std::string("\"") + attribute + "\"", where);
}

Vector2Int Position(const XmlNode& node, const std::string& where) {
    // Braces evaluate left to right, so when both coordinates are bad the error names posX.
    return {Integer(node, "posX", where), Integer(node, "posY", where)};
}

XmlNode RequiredChild(const XmlNode& node, const char* name, const std::string& where) {
    const XmlNode child = node.FirstChild(name);
    if (!child) Fail(where + " has no \"" + name + "\" element");
    return child;
}

std::shared_ptr<Achievement> ReadAchievement(const XmlNode& node) {
    const std::string where = Where(node);
    auto achievement = std::make_shared<Achievement>();
    achievement->Id = Text(node, "id", where);
    achievement->Type = Text(node, "type", where);
    achievement->Quantity = Integer(node, "quantity", where);
    achievement->Title = Text(node, "title", where);
    achievement->Condition = Text(node, "condition", where);
    // The two dates are the optional attributes of an achievement; when absent, the fields keep
    // their defaults.
    if (const auto date1 = node.Attribute("date1")) achievement->Date1 = std::string(*date1);
    if (const auto date2 = node.Attribute("date2")) achievement->Date2 = std::string(*date2);
    return achievement;
}

Chest ReadChest(const XmlNode& node, const std::string& worldWhere) {
    const std::string where = worldWhere + " > chest";
    Chest chest;
    chest.Position = Position(node, where);
    // Each reward is the first attribute of its element, whatever that attribute is called.
    const auto reward = [&](const char* name) {
        const XmlNode element = RequiredChild(node, name, where);
        // Taken by index, so a second attribute on the element is ignored.
        const auto first = element.Attribute(std::size_t{0});
        if (!first) Fail(where + " > " + name + " has no attribute");
        return Integer(first->Value, std::string("the value of \"") + name + "\"", where);
    };
    // These are element names exactly as the XML spells them, plural for the first and singular
    // for the rest. Changing one makes existing files fail for a missing element.
    chest.QuestionsReward = reward("questions");
    chest.DefinitionsReward = reward("definition");
    chest.LettersReward = reward("letter");
    chest.BombsReward = reward("bomb");
    return chest;
}

std::shared_ptr<Level> ReadLevel(const XmlNode& node, const std::string& worldWhere) {
    const std::string where = worldWhere + " > " + Where(node);
    auto level = std::make_shared<Level>();
    level->Id = Text(node, "id", where);
    level->RewardType = CurrencyUtils::FromString(Text(node, "reward", where));
    // The attribute must be present, but text that is not an integer gives 0 instead of an error:
    // "ten" becomes a reward of 0. The other integers read here fail in that case.
    level->RewardQuantity = Engine::TryParseInt(Text(node, "rewardQuantity", where)).value_or(0);
    level->Type = Text(node, "type", where);
    level->Position = Position(node, where);
    // Any child element is read as a grid link, whatever its tag. A level without children parses
    // with no links; whether it can be played is decided later by
    // AppConfigProvider::EnsurePlayable.
    for (const XmlNode& link : ChildElements(node, where)) {
        const std::string linkWhere = where + " > " + Where(link);
        GridLink gridLink;
        gridLink.Id = Text(link, "id", linkWhere);
        gridLink.LevelClassName = Text(link, "levelClassName", linkWhere);
        gridLink.Link = Text(link, "link", linkWhere);
        gridLink.Difficulty = Integer(link, "difficulty", linkWhere);
        level->GridLinks.push_back(std::move(gridLink));
    }
    return level;
}

std::shared_ptr<World> ReadWorld(const XmlNode& node) {
    const std::string where = Where(node);
    auto world = std::make_shared<World>();
    world->Id = Text(node, "id", where);

    // The three sections are looked up before any is read, so a missing one is reported ahead of a
    // bad value inside another. "decos" and "levels" may be empty but must exist.
    const XmlNode decos = RequiredChild(node, "decos", where);
    const XmlNode chest = RequiredChild(node, "chest", where);
    const XmlNode levels = RequiredChild(node, "levels", where);

    // The tag of a decoration is free; it serves only to name the element in errors.
    for (const XmlNode& deco : ChildElements(decos, where + " > decos")) {
        const std::string decoWhere = where + " > decos > " + std::string(deco.Name());
        Decoration decoration;
        decoration.Position = Position(deco, decoWhere);
        decoration.Link = Text(deco, "link", decoWhere);
        world->Decorations.push_back(std::move(decoration));
    }
    world->Chest = ReadChest(chest, where);
    for (const XmlNode& level : ChildElements(levels, where + " > levels")) {
        world->Levels.push_back(ReadLevel(level, where));
    }
    return world;
}

}  // namespace

std::shared_ptr<AppConfig> AppConfigXmlParser::Parse(std::string_view fileContent) {
    Engine::XmlDocument document;
    try {
        document = Engine::XmlDocument::Parse(fileContent);
    } catch (const Engine::XmlError& e) {
        // Malformed XML is turned into the same exception type as the other failures, so a caller
        // has one type to catch.
        Fail(std::string("invalid XML: ") + e.what());
    }
    document.RemoveComments();
    auto config = std::make_shared<AppConfig>();
    // A document with neither tag gives an empty catalogue and no error. Achievements are read
    // first, so their errors come before those of worlds.
    for (const XmlNode& node : document.GetElementsByTagName("exploit")) {
        config->Achievements.push_back(ReadAchievement(node));
    }
    // Ids are not compared, so two worlds with the same id both enter the catalogue.
    for (const XmlNode& node : document.GetElementsByTagName("world"))
        config->Worlds.push_back(ReadWorld(node));
    return config;
}

}  // namespace Vexo
