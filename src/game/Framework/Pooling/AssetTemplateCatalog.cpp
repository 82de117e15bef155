#include "game/Framework/Pooling/AssetTemplateCatalog.h"

#include <fstream>
#include <sstream>

#include "engine/async/Scheduler.h"
#include "engine/platform/Paths.h"
#include "engine/scene/TemplateLoader.h"

namespace Vexo {

namespace {

// Reads and builds one template file; none when there is no such file.
TemplateObject ReadTemplate(const std::filesystem::path& file, const std::string& key) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return Engine::TemplateLoader::Load(key, text.str());
}

class FileHandle final : public ITemplateCatalog::Handle {
public:
    FileHandle(std::filesystem::path file, std::string key)
        : file_(std::move(file)), key_(std::move(key)), completion_(Load(this->file_, this->key_, released_)) {}

    Task<TemplateObject> Completion() override { return completion_; }
    bool IsValid() const override { return !*released_; }
    void Release() override { *released_ = true; }
    std::string Describe() const override { return key_ + (*released_ ? " (released)" : ""); }

private:
    static Task<TemplateObject> Load(std::filesystem::path file, std::string key, std::shared_ptr<bool> released) {
        co_await Async::NextFrame();
        if (*released) co_return nullptr;
        co_return ReadTemplate(file, key);
    }

    std::filesystem::path file_;
    std::string key_;
    std::shared_ptr<bool> released_ = std::make_shared<bool>(false);
    Task<TemplateObject> completion_;
};

class MissingHandle final : public ITemplateCatalog::Handle {
public:
    explicit MissingHandle(std::string key) : key_(std::move(key)) {}
    Task<TemplateObject> Completion() override { return Task<TemplateObject>::FromResult(nullptr); }
    bool IsValid() const override { return !released_; }
    void Release() override { released_ = true; }
    std::string Describe() const override { return key_; }

private:
    std::string key_;
    bool released_ = false;
};

}  // namespace

std::shared_ptr<ITemplateCatalog> AssetTemplateCatalog::Shared() {
    static const auto shared = std::make_shared<AssetTemplateCatalog>();
    return shared;
}

AssetTemplateCatalog::AssetTemplateCatalog(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetTemplateCatalog::Root() const {
    return root_.empty() ? Engine::Paths::AssetsPath() : root_;
}

bool AssetTemplateCatalog::IsSafeKey(const std::string& key) {
    if (key.empty() || key.find("..") != std::string::npos) return false;
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<ITemplateCatalog::Handle> AssetTemplateCatalog::LoadTemplateAsync(const std::string& key) {
    if (!IsSafeKey(key)) return std::make_shared<MissingHandle>(key);
    return std::make_shared<FileHandle>(Root() / "templates" / (key + ".json"), key);
}

TemplateObject AssetTemplateCatalog::LoadBuiltInTemplate(const std::string& key) {
    if (!IsSafeKey(key)) return nullptr;
    return ReadTemplate(Root() / "builtin" / "templates" / (key + ".json"), key);
}

}  // namespace Vexo
