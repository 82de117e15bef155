#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vexo {
namespace {

using Json = nlohmann::json;

Json ReadView(const std::string& name) {
    std::ifstream in(std::filesystem::path(VEXO_SOURCE_DIR) / "assets" / "views" / (name + ".json"));
    return in ? Json::parse(in) : Json();
}

const Json* Child(const Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node["children"])
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

const Json* Component(const Json& node, const std::string& type) {
    for (const auto& component : node["components"])
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

// What makes him the same character: his body's art, the faces his animation plays over it
// (by name, with their parts and art) and his proportions.
struct Figure {
    std::string body;
    std::vector<std::string> faces;
    float aspect = 0.0f;
};

Figure FigureOf(const Json& host) {
    Figure figure;
    if (const auto* image = Component(host, "Image"))
        figure.body = image->value("/sprite/asset"_json_pointer, "");
    if (const auto* rect = Component(host, "RectTransform"); rect != nullptr && rect->contains("sizeDelta"))
        figure.aspect = (*rect)["sizeDelta"][0].get<float>() / (*rect)["sizeDelta"][1].get<float>();
    if (const auto* faces = Child(host, "Faces"))
        for (const auto& face : (*faces)["children"]) {
            std::string parts = face.value("name", "") + ":";
            for (const auto& part : face.value("children", Json::array())) {
                parts += " " + part.value("name", "");
                if (const auto* image = Component(part, "Image"))
                    parts += "=" + image->value("/sprite/asset"_json_pointer, "");
            }
            figure.faces.push_back(parts);
        }
    return figure;
}

// The host speaks on the main menu, in the shop's popups and in the level: every screen draws
// the one figure of the level's speech popup, at its own size.
TEST(HostFigure, EveryScreenDrawsTheHostOfTheSpeechPopup) {
    const Json speech = ReadView("HostSpeechPopupView");
    ASSERT_TRUE(Child(speech, "Host"));
    const Figure model = FigureOf(*Child(speech, "Host"));
    ASSERT_EQ(model.body, "PopupHostBody");
    ASSERT_FALSE(model.faces.empty());
    for (const char* view :
         {"MainMenuView", "NotEnoughQuestionsPopupView", "NoMoreQuestionsPopupView", "PromoStep1View"}) {
        SCOPED_TRACE(view);
        const Json json = ReadView(view);
        const Json* host = Child(json, "Host");
        ASSERT_TRUE(host);
        const Figure figure = FigureOf(*host);
        EXPECT_EQ(figure.body, model.body);
        EXPECT_EQ(figure.faces, model.faces);
        EXPECT_NEAR(figure.aspect, model.aspect, 0.01f) << "not stretched";
        EXPECT_TRUE(Component(*host, "AnimationHostFaces")) << "his faces play";
    }
}

}  // namespace
}  // namespace Vexo
