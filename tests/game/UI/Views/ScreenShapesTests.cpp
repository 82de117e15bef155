#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/UI/SafeArea/SafeAreaModule.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/MainMenuView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/TopView.h"
#include "support/LevelScreen.h"
#include "support/SwitchableAppleSignIn.h"

namespace Vexo {
namespace {

// An element's rect on the screen (pixels, y up); a missing element fails the test.
Engine::Rect OnScreen(const Testing::SceneHarness& harness, const std::string& path) {
    const Engine::SceneObject* object = harness.Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr || object->GetRectTransform() == nullptr) return {};
    return object->GetRectTransform()->WorldRect();
}

// The screen shapes players hold: the 9:16 phones the layouts are drawn for, a tablet, a tall
// phone and a desktop window. The level's views and the menu are laid out again at each shape,
// after their show animations have put them where they rest, as a live resize does.
TEST(ScreenShapes, TheMenuAndTheLevelKeepTheirKeyElementsOnScreenAndCentred) {
    Testing::LevelScreen screen;
    Services::Register<IAppleSignInService>(std::make_shared<Testing::SwitchableAppleSignIn>());
    auto& harness = screen.Harness();
    auto top = screen.SpawnTopView();
    auto keyboard = screen.SpawnKeyboard();
    auto word = screen.SpawnEnterWord();
    auto question = screen.SpawnQuestion();
    auto menu = harness.Spawn<MainMenuView>();
    ASSERT_TRUE(top.Get() && keyboard.Get() && word.Get() && question.Get() && menu.Get());
    harness.Frames(40);

    // Pairs of elements drawn symmetric about the reference screen's middle, and elements on it.
    const std::vector<std::pair<std::string, std::string>> mirrored = {
        {"KeyboardView/Panel/Keys/KeyA", "KeyboardView/Panel/Keys/KeyP"},
        {"KeyboardView/Panel/Keys/KeyQ", "KeyboardView/Panel/Keys/KeyM"},
        {"KeyboardView/Panel/Controls/Cancel", "KeyboardView/Panel/Controls/Submit"},
        {"TopView/Bar/Level", "TopView/Bar/Score"},
        {"EnterWordView/Content/Row", "EnterWordView/Content/Row"},
        {"QuestionView/Content/Card", "QuestionView/Content/Card"},
        {"MainMenuView/Logo", "MainMenuView/Logo"},
        {"MainMenuView/Host", "MainMenuView/Host"},
        {"MainMenuView/Play", "MainMenuView/Play"},
        {"MainMenuView/SignInGroup/Facebook", "MainMenuView/SignInGroup/Apple"},
    };
    struct Shape {
        int width, height;
    };
    for (const Shape& shape :
         {Shape{540, 960}, Shape{720, 1280}, Shape{768, 1024}, Shape{540, 1170}, Shape{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Engine::Screen::SetSize(shape.width, shape.height);
        Engine::SceneManager::Main().Layout();
        const float width = static_cast<float>(shape.width), height = static_cast<float>(shape.height);
        // Every drawn layout is 1080 canvas units wide; the canvas is at least that.
        const float unit = std::min(width / 1080.0f, height / 1920.0f);

        for (const auto& [left, right] : mirrored) {
            SCOPED_TRACE(left);
            const auto a = OnScreen(harness, left), b = OnScreen(harness, right);
            for (const auto& r : {a, b}) {
                EXPECT_GE(r.x, -0.5f);
                EXPECT_LE(r.x + r.width, width + 0.5f);
                EXPECT_GE(r.y, -0.5f);
                EXPECT_LE(r.y + r.height, height + 0.5f);
            }
            EXPECT_NEAR((a.x + b.x + b.width) / 2.0f, width / 2.0f, 1.0f) << "centred across the screen";
        }

        // The top bar's band spans the screen and reaches over its top edge.
        const auto band = OnScreen(harness, "TopView/Bar/Band");
        EXPECT_NEAR(band.x, 0.0f, 0.5f);
        EXPECT_NEAR(band.width, width, 0.5f);
        EXPECT_GE(band.y + band.height, height);
        // The keyboard's tray spans the screen on its bottom edge, whatever the screen's height;
        // the word row and the question card keep their places above it.
        const auto tray = OnScreen(harness, "KeyboardView/Panel");
        EXPECT_NEAR(tray.x, 0.0f, 0.5f);
        EXPECT_NEAR(tray.width, width, 0.5f);
        EXPECT_NEAR(tray.y, 0.0f, 0.5f) << "the keyboard touches the bottom edge";
        const auto row = OnScreen(harness, "EnterWordView/Content/Row");
        EXPECT_NEAR(row.y - (tray.y + tray.height), 10.0f * unit, 1.0f);
        const auto card = OnScreen(harness, "QuestionView/Content/Card");
        EXPECT_NEAR(card.y - (tray.y + tray.height), 15.0f * unit, 1.0f);
    }
}

// A tall phone with a cut-out (5 %) and a home bar (4 %): the keyboard's tray still reaches the
// bottom edge, under the bar, while its keys, the word row and the question card rise above it.
TEST(ScreenShapes, OnATallPhoneTheKeysStayAboveTheHomeBar) {
    Testing::LevelScreen screen;
    auto& harness = screen.Harness();
    constexpr int width = 540, height = 1170;
    Engine::Screen::SetSize(width, height);
    const float bar = height * 0.04f;
    Engine::Screen::SetSafeArea({0.0f, bar, static_cast<float>(width), height * 0.91f});
    auto module = SharedData::Get<SafeAreaModule>();
    auto measure = module->InitAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(measure, 30) && measure.IsCompletedSuccessfully());
    ASSERT_TRUE(module->IsSpecialSafeArea());

    auto keyboard = screen.SpawnKeyboard();
    auto word = screen.SpawnEnterWord();
    auto question = screen.SpawnQuestion();
    ASSERT_TRUE(keyboard.Get() && word.Get() && question.Get());
    harness.Frames(40);
    Engine::SceneManager::Main().Layout();
    const float unit = width / 1080.0f;

    const auto tray = OnScreen(harness, "KeyboardView/Panel");
    EXPECT_NEAR(tray.y, 0.0f, 0.5f) << "the tray reaches the bottom edge";
    for (const char* key : {"KeyboardView/Panel/Keys/KeyW", "KeyboardView/Panel/Controls/Cancel",
                            "KeyboardView/Panel/Controls/Submit"}) {
        SCOPED_TRACE(key);
        // The bottom row keeps the space under it that it has on a screen without a bar.
        EXPECT_NEAR(OnScreen(harness, key).y, bar + 33.0f * unit, 1.0f);
    }
    const auto topKeys = OnScreen(harness, "KeyboardView/Panel/Keys/KeyA");
    const auto row = OnScreen(harness, "EnterWordView/Content/Row");
    EXPECT_NEAR(row.y - (topKeys.y + topKeys.height), 43.0f * unit, 1.0f)
        << "the word row stays above the keys";
    const auto card = OnScreen(harness, "QuestionView/Content/Card");
    EXPECT_NEAR(card.y - row.y, 5.0f * unit, 1.0f);

    module->Dispose();
    Engine::Screen::SetSafeArea({});
}

}  // namespace
}  // namespace Vexo
