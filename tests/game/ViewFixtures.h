#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateLoader.h"
#include "game/Framework/Pooling/ITemplateCatalog.h"
#include "game/Framework/View.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// A view that counts what happens to it.
class ProbeView : public Engine::TemplateComponent<ProbeView, View> {
public:
    static constexpr std::string_view Name = "ProbeView";
    int inits = 0;
    void Init() override {
        ++inits;
        View::Init();
    }
};

class OtherView : public Engine::TemplateComponent<OtherView, View> {
public:
    static constexpr std::string_view Name = "OtherView";
};

// A canvas animation whose show and hide end when the test says so. Its hide honours the
// skip flag as every animation must.
class ScriptedAnimation : public Engine::ComponentOf<ScriptedAnimation, CanvasAnimation> {
public:
    static constexpr std::string_view Name = "ScriptedAnimation";

    int shows = 0;
    int hides = 0;
    int skipped = 0;
    bool instantHide = false;
    TaskCompletionSource<void> show;
    TaskCompletionSource<void> hide;

    Task<void> AfterCanvasEnabled() override {
        ++shows;
        show = TaskCompletionSource<void>();
        return show.Task();
    }
    Task<void> BeforeCanvasDisabled() override {
        if (SkipDisableAnimation()) {
            ++skipped;
            return Task<void>::CompletedTask();
        }
        ++hides;
        if (instantHide) return Task<void>::CompletedTask();
        hide = TaskCompletionSource<void>();
        return hide.Task();
    }
    void FinishHide() { hide.TrySetResult(); }
};

// An in-memory stand-in for the asset catalogue and the built-in resources. Catalogue loads
// complete on the next frame, like loads from storage; each is counted.
class FakeTemplateCatalog final : public ITemplateCatalog {
public:
    std::map<std::string, std::string> catalogue;
    std::map<std::string, std::string> builtIn;
    // Keys whose catalogue load fails with an error instead of answering none.
    std::map<std::string, std::string> failures;
    std::vector<std::string> loads;
    int releases = 0;

    std::shared_ptr<Handle> LoadTemplateAsync(const std::string& key) override {
        loads.push_back(key);
        return std::make_shared<FakeHandle>(*this, key);
    }
    TemplateObject LoadBuiltInTemplate(const std::string& key) override {
        const auto it = builtIn.find(key);
        return it == builtIn.end() ? nullptr : Engine::TemplateLoader::Load(key, it->second);
    }
    int LoadsOf(const std::string& key) const {
        int n = 0;
        for (const auto& k : loads) n += k == key ? 1 : 0;
        return n;
    }

private:
    class FakeHandle final : public Handle {
    public:
        FakeHandle(FakeTemplateCatalog& owner, std::string key)
            : owner_(owner), key_(std::move(key)), completion_(Load(&owner_, key_)) {}
        Task<TemplateObject> Completion() override { return completion_; }
        bool IsValid() const override { return !released_; }
        void Release() override {
            released_ = true;
            ++owner_.releases;
        }
        std::string Describe() const override { return key_; }

    private:
        static Task<TemplateObject> Load(FakeTemplateCatalog* owner, std::string key) {
            co_await Async::NextFrame();
            if (const auto fail = owner->failures.find(key); fail != owner->failures.end())
                throw std::runtime_error(fail->second);
            const auto it = owner->catalogue.find(key);
            if (it == owner->catalogue.end()) co_return nullptr;
            co_return Engine::TemplateLoader::Load(key, it->second);
        }
        FakeTemplateCatalog& owner_;
        std::string key_;
        bool released_ = false;
        Task<TemplateObject> completion_;
    };
};

// A popup template: a canvas, a scripted animation and the view on the root.
inline std::string PopupTemplate(std::string_view view) {
    return R"({"components": [{"type": "Canvas"}, {"type": "ScriptedAnimation"}, {"type": ")" +
           std::string(view) + R"("}], "children": [{"name": "Window"}]})";
}
// A plain template: the view on an object without a canvas.
inline std::string PlainTemplate(std::string_view view) {
    return R"({"components": [{"type": ")" + std::string(view) + R"("}]})";
}

inline void RegisterProbeTypes() {
    Engine::ComponentTypes::Register<ProbeView>();
    Engine::ComponentTypes::Register<OtherView>();
    Engine::ComponentTypes::Register<ScriptedAnimation>();
}

}  // namespace Vexo::Testing
