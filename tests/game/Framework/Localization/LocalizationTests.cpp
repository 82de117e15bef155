/*
 * Follows localized text from the XML language file to the label on screen. LocalizationXmlParser
 * reads the string elements and turns FONT markup into rich text tags, LocalizationConfig keeps
 * the parsed entries for each language, and LocalizationService loads that config and answers
 * texts by key for the language that was set. LocalizeText then writes such a text into the Text
 * component beside it. Most service tests use a fake provider with a config built in memory, while
 * the last test reads the shipped one. A language must be set before any text is asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Localization/LocalizationConfig.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Localization/LocalizationXmlParser.h"
#include "game/Framework/Localization/LocalizeText.h"
#include "game/Framework/Services.h"
#include "game/Startup.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// The one text of a language file holding `text` as character data.
std::string Converted(const std::string& text) {
    // CDATA lets the FONT tags reach the converter as characters instead of being read as XML
    // elements. The text itself must not contain the sequence that closes a CDATA section.
    const auto texts = LocalizationXmlParser::Parse("<resources><string name=\"K\"><![CDATA[" + text +
                                                    "]]></string></resources>");
    return texts.at(0).second;
}

// What a player sees of a converted text: the runs' characters, without any tag.
std::string Shown(const std::string& richText) {
    std::string shown;
    // A tag that the rich text parser does not recognise stays in a run as ordinary characters, so
    // a badly converted text shows up here as visible markup.
    for (const auto& run : Engine::ParseRichText(richText, Engine::Color{1, 1, 1, 1}, 0, true))
        shown += run.text;
    return shown;
}

struct MarkupCase {
    const char* name;
    std::string source;
    std::string expected;
    std::string shown;
};

TEST(LocalizationMarkup, ConvertsColoursAndSizesIntoWellFormedTags) {
    // Sizes become a percentage of 24: 30 / 24 = 125% and 6 / 24 = 25%. A size of 10 gives
    // 41.666668%, which is the single precision value. With nested tags each closing tag must pair
    // with its own opening one, as in "size inside colour", where the first FONT end closes the
    // size and the second the colour.
    const std::vector<MarkupCase> cases = {
        {"plain text", "Bonne réponse !", "Bonne réponse !", "Bonne réponse !"},
        {"one colour", R"(Le mot <FONT COLOR="#FF0000">rouge</FONT> !)",
         "Le mot <color=#FF0000>rouge</color> !", "Le mot rouge !"},
        {"size 30", R"(<FONT SIZE="30">grand</FONT>)", "<size=125%>grand</size>", "grand"},
        {"size 12", R"(<FONT SIZE="12">a</FONT>)", "<size=50%>a</size>", "a"},
        {"size 18", R"(<FONT SIZE="18">a</FONT>)", "<size=75%>a</size>", "a"},
        {"size 24", R"(<FONT SIZE="24">a</FONT>)", "<size=100%>a</size>", "a"},
        {"size 36", R"(<FONT SIZE="36">a</FONT>)", "<size=150%>a</size>", "a"},
        {"size 48", R"(<FONT SIZE="48">a</FONT>)", "<size=200%>a</size>", "a"},
        {"size not a whole percent", R"(<FONT SIZE="10">a</FONT>)", "<size=41.666668%>a</size>", "a"},
        {"one-digit size", R"(<FONT SIZE="6">petit</FONT>)", "<size=25%>petit</size>", "petit"},
        {"one-digit size, not a whole percent", R"(<FONT SIZE="9">a</FONT>)", "<size=37.5%>a</size>", "a"},
        {"one- and two-digit sizes together", R"(<FONT SIZE="6">a</FONT><FONT SIZE="48">b</FONT>)",
         "<size=25%>a</size><size=200%>b</size>", "ab"},
        {"size inside colour", R"(<FONT COLOR="#FF0000"><FONT SIZE="30">Vexo</FONT> !</FONT>)",
         "<color=#FF0000><size=125%>Vexo</size> !</color>", "Vexo !"},
        {"colour inside size", R"(<FONT SIZE="36">Le <FONT COLOR="#00FF00">vert</FONT></FONT>)",
         "<size=150%>Le <color=#00FF00>vert</color></size>", "Le vert"},
        {"size and colour side by side", R"(<FONT SIZE="30">a</FONT> et <FONT COLOR="#0000FF">b</FONT>)",
         "<size=125%>a</size> et <color=#0000FF>b</color>", "a et b"},
        {"two colours", R"(<FONT COLOR="#FF0000">rouge</FONT> <FONT COLOR="#0000FF">bleu</FONT>)",
         "<color=#FF0000>rouge</color> <color=#0000FF>bleu</color>", "rouge bleu"},
        {"three sizes", R"(<FONT SIZE="12">a</FONT><FONT SIZE="30">b</FONT><FONT SIZE="48">c</FONT>)",
         "<size=50%>a</size><size=125%>b</size><size=200%>c</size>", "abc"},
        {"a closing tag without an opening one stays", "a</FONT>b", "a</FONT>b", "a</FONT>b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string converted = Converted(c.source);
        EXPECT_EQ(converted, c.expected);
        // Comparing the visible characters as well proves that the expected markup is also markup
        // the text renderer's parser accepts.
        EXPECT_EQ(Shown(converted), c.shown);
    }
}

TEST(LocalizationMarkup, EachConversionLeavesTheOtherKindAlone) {
    const std::string mixed = R"(<FONT SIZE="30"><FONT COLOR="#FF0000">x</FONT></FONT>)";
    // The colour is the inner tag, so it takes the first closing tag and the last one must remain
    // for the size.
    EXPECT_EQ(LocalizationXmlParser::ReplaceColors(mixed),
              R"(<FONT SIZE="30"><color=#FF0000>x</color></FONT>)");
    // Here the pairing is the other way round: the first closing tag belongs to the untouched
    // colour, so the size has to take the last one.
    EXPECT_EQ(LocalizationXmlParser::ReplaceFontSize(mixed),
              R"(<size=125%><FONT COLOR="#FF0000">x</FONT></size>)");
    LogCapture log;
    EXPECT_EQ(LocalizationXmlParser::ReplaceColors("rien"), "rien");
    EXPECT_EQ(LocalizationXmlParser::ReplaceFontSize("rien"), "rien");
    // Text without any markup is a normal case and must pass through without a log entry.
    EXPECT_TRUE(log.Records().empty());
}

TEST(LocalizationXml, ReadsEveryStringElementInDocumentOrder) {
    // The XML declaration has to be the very first thing in a document, so the raw string starts
    // with it and not with a line break.
    const auto texts = LocalizationXmlParser::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
        <resources>
          <string name="STEP1_GOOD_ANSWER">Bravo !</string>
          <group><string name="NESTED"><![CDATA[<FONT COLOR="#FFCC00">Vexo</FONT>]]></string></group>
          <string name="ESCAPED">&lt;FONT SIZE="24"&gt;a&lt;/FONT&gt;</string>
          <string name="SMALL"><![CDATA[<FONT SIZE="6">mentions</FONT>]]></string>
        </resources>)");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], (std::pair<std::string, std::string>{"SMALL", "<size=25%>mentions</size>"}));
    EXPECT_EQ(texts[0], (std::pair<std::string, std::string>{"STEP1_GOOD_ANSWER", "Bravo !"}));
    // A string element is found at any depth, here inside a group, and keeps its place in document
    // order.
    EXPECT_EQ(texts[1], (std::pair<std::string, std::string>{"NESTED", "<color=#FFCC00>Vexo</color>"}));
    // The entities are decoded before the markup is converted, so an escaped FONT tag ends up the
    // same as one in CDATA.
    EXPECT_EQ(texts[2], (std::pair<std::string, std::string>{"ESCAPED", "<size=100%>a</size>"}));
}

TEST(LocalizationXml, RefusesFilesThatCannotBePrepared) {
    // Each of these must surface as the parser's own error type, including the failures that begin
    // in number parsing or in a tag that ends too early. A file is refused as a whole: one bad
    // element is enough.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"malformed XML", "<resources><string name=\"A\">a</resources>"},
        {"no name", "<resources><string>a</string></resources>"},
        {"empty element", "<resources><string name=\"A\"></string></resources>"},
        {"starts with an element", "<resources><string name=\"A\"><b>a</b></string></resources>"},
        {"key twice", "<resources><string name=\"A\">a</string><string name=\"A\">b</string></resources>"},
        {"size not a number", R"(<r><string name="A"><![CDATA[<FONT SIZE="ab">a</FONT>]]></string></r>)"},
        {"colour cut short", R"(<r><string name="A"><![CDATA[<FONT COLOR="#FF]]></string></r>)"},
        {"size cut short", R"(<r><string name="A"><![CDATA[<FONT SIZE="3]]></string></r>)"},
        {"size empty", R"(<r><string name="A"><![CDATA[<FONT SIZE="">a</FONT>]]></string></r>)"},
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(LocalizationXmlParser::Parse(xml), LocalizationXmlError);
    }
}

// Serves one LocalizationConfig as the configuration provider would, counting the loads.
class FakeConfigProvider final : public IConfigProvider {
public:
    std::shared_ptr<LocalizationConfig> config;
    int loads = 0;

protected:
    // Answers with an already completed task, so SetLanguageAsync can finish without a scheduler
    // and the tests may call Result directly. The expectations pin down that the service asks for
    // the config by its type name.
    Task<Entry> LoadConfigCore(std::string key, Engine::AssetType type, bool) override {
        ++loads;
        EXPECT_EQ(key, "LocalizationConfig");
        EXPECT_EQ(type.name, "LocalizationConfig");
        return Task<Entry>::FromResult(Entry{TypeId::Of<LocalizationConfig>(), config});
    }
};

struct LanguageSource {
    SystemLanguage language;
    std::string file;
    std::string xml;
};

// The configuration the authoring step makes of these language files.
LocalizationConfig ConfigOf(const std::vector<LanguageSource>& sources) {
    std::vector<LocalizationConfig::LocalizationSettings> languages;
    for (const auto& source : sources) languages.push_back({source.language, source.file});
    LocalizationConfig config(std::move(languages));
    // This overload takes the reader as a function and parses at once, whereas the one without
    // arguments returns a task and reads from the asset catalogue. The reader borrows sources,
    // which outlives the call.
    config.ParseData([&sources](const std::string& file) {
        for (const auto& source : sources) {
            if (source.file == file) return source.xml;
        }
        // Fails loudly if the config asks for a file that was not among its own settings.
        throw std::invalid_argument("no text for " + file);
    });
    return config;
}

class LocalizationServiceTest : public ::testing::Test {
protected:
    LocalizationServiceTest() {
        // The config is put in after the service has been constructed. That works because the
        // service loads nothing until a language is set.
        provider_->config = std::make_shared<LocalizationConfig>(ConfigOf({
            {SystemLanguage::French, "localization/French",
             R"(<resources><string name="PLAY">Jouer</string><string name="HELLO">Bonjour !</string></resources>)"},
        }));
    }

    // Must stay declared above service_: members are initialised in declaration order and the
    // service is built from this pointer.
    std::shared_ptr<FakeConfigProvider> provider_ = std::make_shared<FakeConfigProvider>();
    LocalizationService service_{provider_};
};

TEST_F(LocalizationServiceTest, NoTextBeforeALanguageIsSet) {
    // Without a language HasText simply answers false, while GetText throws.
    EXPECT_FALSE(service_.HasText("PLAY"));
    try {
        (void)service_.GetText("PLAY");
        FAIL() << "GetText answered without a language";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[LocalizationService] Current language is not set.");
    }
}

TEST_F(LocalizationServiceTest, AMissingKeyIsLoggedAndShownAsItself) {
    service_.SetLanguageAsync(SystemLanguage::French).Result();
    EXPECT_TRUE(service_.HasText("PLAY"));
    EXPECT_EQ(service_.GetText("PLAY"), "Jouer");

    LogCapture log;
    EXPECT_FALSE(service_.HasText("STEP1_GOOD_ANSWER"));
    EXPECT_TRUE(log.Records().empty());  // HasText never logs
    EXPECT_EQ(service_.GetText("STEP1_GOOD_ANSWER"), "STEP1_GOOD_ANSWER");
    // Exactly one record: the missing key is logged by GetText alone, and the key itself is
    // returned so that the player sees something.
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Records()[0].text, "[LocalizationService] Key 'STEP1_GOOD_ANSWER' is not found.");
}

TEST_F(LocalizationServiceTest, ALanguageTheConfigurationLacksChangesNothing) {
    service_.SetLanguageAsync(SystemLanguage::French).Result();
    const auto set = service_.SetLanguageAsync(SystemLanguage::English);
    // The failure is stored in the task and not thrown by the call. This check also guarantees
    // that Result throws below, so the message comparison cannot be skipped.
    ASSERT_TRUE(set.IsFaulted());
    try {
        set.Result();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(),
                     "[LocalizationService] File for language English is not provided by the config!");
    }
    // The config lookup has to succeed before anything is replaced; otherwise a failed switch
    // would leave the player without texts.
    EXPECT_EQ(service_.CurrentLanguage(), SystemLanguage::French);
    EXPECT_EQ(service_.GetText("HELLO"), "Bonjour !");
}

TEST_F(LocalizationServiceTest, SettingFrenchAgainRebuildsTheSameTexts) {
    service_.SetLanguageAsync(SystemLanguage::French).Result();
    service_.SetLanguageAsync(SystemLanguage::French).Result();
    // The config is loaded on each call, even when the language is already the current one, so two
    // calls make two loads.
    EXPECT_EQ(provider_->loads, 2);
    EXPECT_EQ(service_.GetText("HELLO"), "Bonjour !");
}

TEST_F(LocalizationServiceTest, BrokenPreparedTablesFailTheLanguage) {
    auto config = LocalizationConfig();
    // The same key appears twice within one table. The parser would refuse such a file, so the
    // damaged data is written straight into the prepared form.
    Engine::Json::DeserializeInto(R"({"parsedSupportedLanguagesData":[
        {"language":14,"entries":[{"key":"A","value":"1"},{"key":"A","value":"2"}]}]})",
                                  config, Engine::JsonStyle::Field);
    provider_->config = std::make_shared<LocalizationConfig>(config);
    EXPECT_TRUE(service_.SetLanguageAsync(SystemLanguage::French).IsFaulted());

    // Now the same language is listed twice. The provider got a copy of the config above, so
    // refilling this object does not alter what was handed out before.
    Engine::Json::DeserializeInto(R"({"parsedSupportedLanguagesData":[
        {"language":14,"entries":[]},{"language":14,"entries":[]}]})",
                                  config, Engine::JsonStyle::Field);
    provider_->config = std::make_shared<LocalizationConfig>(config);
    EXPECT_TRUE(service_.SetLanguageAsync(SystemLanguage::French).IsFaulted());
    // Neither failed attempt may leave a language set or part of a table behind.
    EXPECT_FALSE(service_.HasText("A"));
}

TEST_F(LocalizationServiceTest, ATextElementIsFilledOnceWhenItIsCreated) {
    // The main scene is shared by the whole process, so it is emptied before the test and again at
    // its end. References to the copies made below are valid only until that last reset.
    Engine::SceneManager::Main().Reset();
    auto service = std::make_shared<LocalizationService>(provider_);
    // The language has to be set before a copy is made, because the copy asks for its text on
    // creation and GetText throws without a language.
    service->SetLanguageAsync(SystemLanguage::French).Result();
    Services::Register<ILocalizationService>(service);

    // Templates are never woken: the text is filled when a copy is made in the scene.
    const auto label = Engine::SceneObject::CreateTemplate("Label");
    label->AddComponent<Engine::Text>().SetText("?");
    label->AddComponent<LocalizeText>().fieldKey = "PLAY";
    auto& shown = Engine::SceneObject::Instantiate(*label);
    EXPECT_EQ(shown.GetComponent<Engine::Text>()->GetText(), "Jouer");

    const auto manual = Engine::SceneObject::CreateTemplate("Manual");
    manual->AddComponent<Engine::Text>().SetText("?");
    auto& localize = manual->AddComponent<LocalizeText>();
    localize.fieldKey = "PLAY";
    // With autoApply off the label keeps its authored text until Localize is called by hand with a
    // key.
    localize.autoApply = false;
    auto& copy = Engine::SceneObject::Instantiate(*manual);
    EXPECT_EQ(copy.GetComponent<Engine::Text>()->GetText(), "?");
    copy.GetComponent<LocalizeText>()->Localize("HELLO");
    EXPECT_EQ(copy.GetComponent<Engine::Text>()->GetText(), "Bonjour !");

    // As view templates carry it.
    Startup::RegisterTemplateTypes();
    const auto authored = Engine::TemplateLoader::Load("Title", R"({"components": [
        {"type": "RectTransform"}, {"type": "Text", "text": "?"}, {"type": "LocalizeText", "fieldKey": "HELLO"}]})");
    auto& title = Engine::SceneObject::Instantiate(*authored);
    EXPECT_EQ(title.GetComponent<Engine::Text>()->GetText(), "Bonjour !");

    LogCapture log;
    // A missing key takes the same path as in the service: the error is logged and the key is
    // written into the label.
    copy.GetComponent<LocalizeText>()->Localize("NOT_THERE");
    EXPECT_EQ(copy.GetComponent<Engine::Text>()->GetText(), "NOT_THERE");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[LocalizationService] Key 'NOT_THERE' is not found."));
    Engine::SceneManager::Main().Reset();
}

TEST(LocalizationConfigTest, PreparesEveryConfiguredLanguageInOrderFromTheCatalogue) {
    Testing::TempFolder folder;
    folder.Write("catalog.json", R"({"assets":[
        {"key":"localization/French","type":"TextAsset","file":"text/French.xml"},
        {"key":"localization/English","type":"TextAsset","file":"text/English.xml"}]})");
    folder.Write("text/French.xml",
                 R"(<r><string name="PLAY">Jouer</string><string name="QUIT">Quitter</string></r>)");
    folder.Write("text/English.xml", R"(<r><string name="PLAY">Play</string></r>)");
    Engine::Assets::SetCatalog(std::make_shared<Engine::FileAssetCatalog>(folder.Path()));

    // English comes first here but second in the catalogue, so the order checked below can only
    // come from the config.
    LocalizationConfig config(
        {{SystemLanguage::English, "localization/English"}, {SystemLanguage::French, "localization/French"}});
    config.ParseData().Result();
    // The temporary catalogue is removed as soon as parsing is done. The checks that follow
    // therefore rest on the prepared tables in the config, not on the XML files.
    Engine::Assets::SetCatalog(nullptr);

    // What the running game reads is the asset as written, field style.
    const auto shipped =
        Engine::Json::Deserialize<LocalizationConfig>(Engine::Json::Serialize(config, true), true);
    const auto& parsed = shipped.ParsedSupportedLanguagesData();
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].language, SystemLanguage::English);
    EXPECT_EQ(parsed[1].language, SystemLanguage::French);
    ASSERT_EQ(parsed[1].entries.size(), 2u);
    EXPECT_EQ(parsed[1].entries[0].key, "PLAY");
    EXPECT_EQ(parsed[1].entries[1].key, "QUIT");
    // The entries are kept as ordered lists for saving; this builds the lookup by language and key
    // from them.
    const auto tables = shipped.GetSupportedLanguages();
    EXPECT_EQ(tables.at(SystemLanguage::French).at("QUIT"), "Quitter");
    EXPECT_EQ(tables.at(SystemLanguage::English).at("PLAY"), "Play");
    EXPECT_EQ(shipped.GetSupportedLanguagesRaw().at(SystemLanguage::French), "localization/French");
}

TEST(LocalizationConfigTest, ABrokenFileFailsThePreparationNamingItAndKeepsTheTables) {
    auto config =
        ConfigOf({{SystemLanguage::French, "localization/French", R"(<r><string name="A">a</string></r>)"}});
    try {
        // The string has no name, so the parser throws. ParseData must add the file's key to the
        // message, since the XML error alone would not tell which language is broken.
        config.ParseData([](const std::string&) { return std::string("<r><string>x</string></r>"); });
        FAIL() << "a string without a name was accepted";
    } catch (const LocalizationXmlError& error) {
        EXPECT_NE(std::string(error.what()).find("localization/French"), std::string::npos) << error.what();
    }
    // The tables of the earlier, successful run are still there, so new ones may replace them only
    // after every file has parsed.
    EXPECT_EQ(config.GetSupportedLanguages().at(SystemLanguage::French).at("A"), "a");
}

TEST(LocalizationShipped, FrenchComesFromTheShippedConfigurationWithItsMarkupConverted) {
    LocalizationService service(std::make_shared<CatalogConfigProvider>());
    // Uses the real provider and the shipped config, so this test depends on that content: the key
    // must exist and its text must contain a size of 30, which converts to 30 / 24 = 125%.
    service.SetLanguageAsync(SystemLanguage::French).Result();
    ASSERT_TRUE(service.HasText("LEVEL_1_FTU_INTRO"));
    const std::string intro = service.GetText("LEVEL_1_FTU_INTRO");
    // Any FONT left over would mean a tag that the conversion missed and that the player would see
    // as plain characters.
    EXPECT_EQ(intro.find("FONT"), std::string::npos) << intro;
    EXPECT_NE(intro.find("<size=125%>"), std::string::npos) << intro;
}

}  // namespace
}  // namespace Vexo
