/*
 * Gives a test an off-screen scene with a renderer, a spawner and pointer input, all working on
 * the process-wide main scene. The constructor and destructor both reset that scene, so two
 * harnesses must not live at once. Tap and Drag find an object by path, lay out the scene and send
 * pointer events at the object's centre.
 */
#include "support/SceneHarness.h"

#include <stdexcept>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Graphic.h"
#include "game/Framework/Pooling/AssetTemplateCatalog.h"
#include "game/Framework/Pooling/BuiltInTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/CatalogTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"
#include "game/Framework/Services.h"
#include "game/UI/CanvasEnableDisableHandler.h"

namespace Vexo::Testing {

namespace {

void Say(std::string_view text) {
    Engine::Log::Write(Engine::LogLevel::Warning, "[SceneHarness] " + std::string(text));
}

// Both template handlers get the same catalog instance, and the canvas handler wraps the plain
// enable/disable one.
std::shared_ptr<SimpleSpawner> MakeSpawner() {
    auto catalog = std::make_shared<AssetTemplateCatalog>();
    auto loader = std::make_shared<CatalogTemplateCreateObjectHandler>(
        std::make_shared<BuiltInTemplateCreateObjectHandler>(nullptr, catalog), catalog);
    return std::make_shared<SimpleSpawner>(loader, std::make_shared<CanvasEnableDisableHandler>(
                                                       std::make_shared<SceneObjectEnableDisableHandler>()));
}

}  // namespace

SceneHarness::SceneHarness() : SceneHarness(Options{}) {}

SceneHarness::SceneHarness(Options options) : input_(Engine::SceneManager::Main()) {
    Engine::SceneManager::Main().Reset();
    renderer_ = Engine::Renderer::CreateOffscreen(options.width, options.height);
    // Thrown before the asset catalog is replaced, because a constructor that throws never gets
    // its destructor run to put it back.
    if (!renderer_) throw std::runtime_error("[SceneHarness] no off-screen renderer");
    Engine::Screen::SetSize(options.width, options.height);
    // The whole process reads that folder while the harness lives (templates, sub-scenes, configs).
    if (!options.assets.empty()) {
        Engine::Assets::SetCatalog(std::make_shared<Engine::FileAssetCatalog>(options.assets));
        ownsCatalog_ = true;
    }
    spawner_ = MakeSpawner();
    Services::Register<ISpawner>(spawner_);
}

SceneHarness::~SceneHarness() {
    // The scene is emptied first, so its objects go while the catalog they may come from is still
    // set.
    Engine::SceneManager::Main().Reset();
    if (ownsCatalog_) Engine::Assets::SetCatalog(nullptr);
}

Engine::SceneObject* SceneHarness::Find(std::string_view path) const {
    return Engine::SceneManager::Main().Find(path);
}

Engine::Vector2 SceneHarness::CentreOf(const Engine::SceneObject& object) const {
    const Engine::RectTransform* rect = object.GetRectTransform();
    // The rectangle's centre is used rather than the position, which follows the pivot and may lie
    // on an edge.
    if (rect != nullptr) return rect->WorldRect().Center();
    return object.GetTransform().Position().XY();
}

bool SceneHarness::Tap(std::string_view path) {
    return TapObject(Find(path), path);
}

bool SceneHarness::Tap(const Engine::SceneObject& root, std::string_view relativePath) {
    // An empty path means the root itself; the cast is there because TapObject takes a mutable
    // object.
    return TapObject(relativePath.empty() ? const_cast<Engine::SceneObject*>(&root) : root.Find(relativePath),
                     relativePath);
}

bool SceneHarness::TapObject(Engine::SceneObject* target, std::string_view path) {
    if (target == nullptr) {
        Say("Tap(" + std::string(path) + "): no object has that path");
        return false;
    }
    // Without a layout first, the centre and the raycast could use rectangles from before the
    // latest change.
    Engine::SceneManager::Main().Layout();
    const Engine::Vector2 at = CentreOf(*target);
    Engine::Graphic* hit = input_.Raycast(at);
    // A hit on a descendant counts, so a tap that lands on a button's label is a tap on the
    // button.
    const bool onTarget = hit != nullptr && (&hit->Owner() == target || hit->Owner().IsChildOf(*target));
    if (!onTarget)
        Say("Tap(" + std::string(path) +
            "): " + (hit != nullptr ? hit->Owner().Path() : std::string("nothing")) + " takes the tap");
    // The tap is sent even when another object covers the target, as a finger would; the answer
    // false then tells that the target did not get it. No frame runs between down and up.
    input_.PointerDown(0, at);
    input_.PointerUp(0, at);
    return onTarget;
}

// True means just that the object was found, not that it took the drag. The start point is read
// once, so a target that moves along does not bend the path.
bool SceneHarness::Drag(std::string_view path, Engine::Vector2 delta, int steps) {
    Engine::SceneObject* target = Find(path);
    if (target == nullptr) {
        Say("Drag(" + std::string(path) + "): no object has that path");
        return false;
    }
    Engine::SceneManager::Main().Layout();
    const Engine::Vector2 from = CentreOf(*target);
    const int moves = steps < 1 ? 1 : steps;
    input_.PointerDown(0, from);
    for (int i = 1; i <= moves; ++i) {
        // With a delta of 100 and 4 steps the pointer goes to 25, 50, 75 and 100, one frame apart;
        // a step count below 1 is taken as 1.
        input_.PointerMove(0, from + delta * (static_cast<float>(i) / static_cast<float>(moves)));
        time_.Frame();
    }
    input_.PointerUp(0, from + delta);
    return true;
}

void SceneHarness::Render() {
    Engine::SceneManager::Main().Layout();
    renderer_->Render(Engine::SceneManager::Main());
}

bool SceneHarness::SavePng(const std::filesystem::path& file) {
    Render();
    if (file.has_parent_path()) {
        std::error_code ignored;
        // The error_code form does not throw when the folder cannot be made; the result comes from
        // the renderer's own save.
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    return renderer_->SavePng(file.string());
}

}  // namespace Vexo::Testing
