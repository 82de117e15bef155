#include "game/AppConfig/AppConfigXmlParser.h"

#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Parse.h"
#include "game/Models/CurrencyUtils.h"

namespace Vexo {

namespace {

[[noreturn]] void Fail(const std::string& message) {
    throw std::invalid_argument("[AppConfigXmlParser] " + message);
}

// "world A1 > levels > level #3" style, for error lines.
std::string Where(pugi::xml_node node) {
    std::string where = node.name();
    if (const auto id = node.attribute("id")) where += " \"" + std::string(id.value()) + "\"";
    return where;
}

void CollectByName(pugi::xml_node node, std::string_view name, std::vector<pugi::xml_node>& found) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (name == child.name()) found.push_back(child);
        CollectByName(child, name, found);
    }
}

std::vector<pugi::xml_node> ElementsByName(const pugi::xml_document& document, std::string_view name) {
    std::vector<pugi::xml_node> found;
    CollectByName(document, name, found);
    return found;
}

// Child elements of a node where only elements (and comments, which the parser drops) may
// stand; text between them is an authoring error.
std::vector<pugi::xml_node> ChildElements(pugi::xml_node node, const std::string& where) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            children.push_back(child);
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            Fail(where + " holds text \"" + std::string(child.value()) + "\" among its child elements");
        }
    }
    return children;
}

std::string Text(pugi::xml_node node, const char* attribute, const std::string& where) {
    const pugi::xml_attribute value = node.attribute(attribute);
    if (!value) Fail(where + " has no attribute \"" + attribute + "\"");
    return value.value();
}

int Integer(std::string_view text, const std::string& what, const std::string& where) {
    const auto number = Engine::TryParseInt(text);
    if (!number) Fail(where + ": " + what + " \"" + std::string(text) + "\" is not an integer");
    return *number;
}

int Integer(pugi::xml_node node, const char* attribute, const std::string& where) {
    return Integer(Text(node, attribute, where), std::string("\"") + attribute + "\"", where);
}

Vector2Int Position(pugi::xml_node node, const std::string& where) {
    return {Integer(node, "posX", where), Integer(node, "posY", where)};
}

pugi::xml_node RequiredChild(pugi::xml_node node, const char* name, const std::string& where) {
    const pugi::xml_node child = node.child(name);
    if (!child) Fail(where + " has no \"" + name + "\" element");
    return child;
}

std::shared_ptr<Achievement> ReadAchievement(pugi::xml_node node) {
    const std::string where = Where(node);
    auto achievement = std::make_shared<Achievement>();
    achievement->Id = Text(node, "id", where);
    achievement->Type = Text(node, "type", where);
    achievement->Quantity = Integer(node, "quantity", where);
    achievement->Title = Text(node, "title", where);
    achievement->Condition = Text(node, "condition", where);
    if (const auto date1 = node.attribute("date1")) achievement->Date1 = date1.value();
    if (const auto date2 = node.attribute("date2")) achievement->Date2 = date2.value();
    return achievement;
}

Chest ReadChest(pugi::xml_node node, const std::string& worldWhere) {
    const std::string where = worldWhere + " > chest";
    Chest chest;
    chest.Position = Position(node, where);
    // Each reward is the first attribute of its element, whatever that attribute is called.
    const auto reward = [&](const char* name) {
        const pugi::xml_node element = RequiredChild(node, name, where);
        const pugi::xml_attribute first = element.first_attribute();
        if (!first) Fail(where + " > " + name + " has no attribute");
        return Integer(first.value(), std::string("the value of \"") + name + "\"", where);
    };
    chest.QuestionsReward = reward("questions");
    chest.DefinitionsReward = reward("definition");
    chest.LettersReward = reward("letter");
    chest.BombsReward = reward("bomb");
    return chest;
}

std::shared_ptr<Level> ReadLevel(pugi::xml_node node, const std::string& worldWhere) {
    const std::string where = worldWhere + " > " + Where(node);
    auto level = std::make_shared<Level>();
    level->Id = Text(node, "id", where);
    level->RewardType = CurrencyUtils::FromString(Text(node, "reward", where));
    level->RewardQuantity = Engine::TryParseInt(Text(node, "rewardQuantity", where)).value_or(0);
    level->Type = Text(node, "type", where);
    level->Position = Position(node, where);
    for (const pugi::xml_node link : ChildElements(node, where)) {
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

std::shared_ptr<World> ReadWorld(pugi::xml_node node) {
    const std::string where = Where(node);
    auto world = std::make_shared<World>();
    world->Id = Text(node, "id", where);

    const pugi::xml_node decos = RequiredChild(node, "decos", where);
    const pugi::xml_node chest = RequiredChild(node, "chest", where);
    const pugi::xml_node levels = RequiredChild(node, "levels", where);

    for (const pugi::xml_node deco : ChildElements(decos, where + " > decos")) {
        const std::string decoWhere = where + " > decos > " + deco.name();
        Decoration decoration;
        decoration.Position = Position(deco, decoWhere);
        decoration.Link = Text(deco, "link", decoWhere);
        world->Decorations.push_back(std::move(decoration));
    }
    world->Chest = ReadChest(chest, where);
    for (const pugi::xml_node level : ChildElements(levels, where + " > levels")) {
        world->Levels.push_back(ReadLevel(level, where));
    }
    return world;
}

}  // namespace

std::shared_ptr<AppConfig> AppConfigXmlParser::Parse(std::string_view fileContent) {
    pugi::xml_document document;
    // The default parse keeps neither comments nor blank text, which is what the format asks.
    const pugi::xml_parse_result result =
        document.load_buffer(fileContent.data(), fileContent.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Fail(std::string("invalid XML: ") + result.description() + " at offset " + std::to_string(result.offset));
    }
    auto config = std::make_shared<AppConfig>();
    for (const pugi::xml_node node : ElementsByName(document, "exploit")) {
        config->Achievements.push_back(ReadAchievement(node));
    }
    for (const pugi::xml_node node : ElementsByName(document, "world")) config->Worlds.push_back(ReadWorld(node));
    return config;
}

}  // namespace Vexo
