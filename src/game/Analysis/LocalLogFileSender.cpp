/*
 * Reads the upload settings, builds the target address and sends one file until the server accepts
 * it. Load yields either usable settings or none, and Create relies on that without checking
 * again. Create ties the upload to a scene object: destroying the object cancels the token, and a
 * finished upload destroys the object.
 */
#include "game/Analysis/LocalLogFileSender.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Base64.h"
#include "game/Backend/DeviceInfo.h"
#include "game/Debug.h"

namespace Vexo {

namespace {
constexpr std::string_view FullName = "Vexo.LocalLogFileSender";
constexpr std::string_view SettingsFile = "LocalLogUpload.json";
}  // namespace

std::optional<LocalLogFileSender::Settings> LocalLogFileSender::Settings::Load() {
    std::ifstream file(Engine::Paths::PersistentDataPath() / SettingsFile, std::ios::binary);
    // A missing file is the normal case of no upload, so it is not logged, unlike a damaged or
    // incomplete one.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    Settings settings;
    try {
        settings = Engine::Json::Deserialize<Settings>(text.str(), true);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[{}] Damaged {}: {}", FullName, SettingsFile, e.what()));
        return std::nullopt;
    }
    const std::string_view folder = settings.UploadFolder;
    const std::string_view authority = folder.substr(0, folder.find('/', 8));
    if (!folder.starts_with("https://") || authority.size() <= 8 ||
        authority.find('@') != std::string_view::npos || settings.Credential.empty()) {
        Debug::LogError(
            fmt::format("[{}] {} needs an https:// UploadFolder and a Credential: nothing is uploaded.",
                        FullName, SettingsFile));
        return std::nullopt;
    }
    // Address joins the parts without a separator, so the slash is ensured here. This may
    // reallocate the string that the views above point into, so they must not be used after it.
    if (!settings.UploadFolder.ends_with('/')) settings.UploadFolder += '/';
    return settings;
}

std::string LocalLogFileSender::Address(const Settings& settings, std::string_view model,
                                        std::string_view fileName) {
    std::string device(model);
    for (char& c : device) {
        // A model "X 1.2" with the file "a.csv" gives "X-1-2_a.csv"; a slash left in the model
        // would add a folder level.
        if (c == ' ' || c == '.' || c == '/') c = '-';
    }
    return settings.UploadFolder + device + "_" + std::string(fileName);
}

LocalLogFileSender& LocalLogFileSender::Create(Settings settings, std::string fileName, std::string content) {
    auto& holder = Engine::SceneObject::Create(std::string(Name), nullptr, Engine::TransformKind::Plain);
    // Keeps the object through scene changes, which would otherwise end the upload through
    // OnDestroy.
    holder.DontDestroyOnLoad();
    auto& sender = holder.AddComponent<LocalLogFileSender>();
    const std::string address = Address(settings, DeviceInfo::Model(), fileName);
    // A user name with an empty password.
    const std::string authorization = "Basic " + Engine::Base64Encode(settings.Credential + ":");
    Async::Forget(UploadAsync(Engine::Ref<LocalLogFileSender>(&sender), address, std::move(content),
                              authorization, sender.stop_.Token()),
                  Name);
    return sender;
}

Task<void> LocalLogFileSender::UploadAsync(Engine::Ref<LocalLogFileSender> self, std::string address,
                                           std::string content, std::string authorization,
                                           CancellationToken token) {
    for (;;) {
        Engine::HttpRequest request;
        request.method = Engine::HttpMethod::Put;
        request.url = address;
        // Copied, not moved, because a later try needs the content again; the request itself is
        // moved away and built anew each time.
        request.body = content;
        request.contentType = "text/plain";
        request.headers = {"Authorization: " + authorization, "X-Requested-With: XMLHttpRequest"};
        auto send = Engine::HttpClient::Main().SendAsync(std::move(request), {}, token);
        const auto transfer = co_await send;
        // An answer with an HTTP error status counts as a failure, just like no answer at all, and
        // is tried again.
        if (transfer->outcome == Engine::HttpOutcome::Answered && !transfer->IsHttpError()) {
            Debug::Log(fmt::format("[{0}] Form upload complete!", FullName));
            // The object may have been destroyed during the await, so the reference is tested
            // first.
            if (self) self->Owner().Destroy();
            co_return;
        }
        Debug::Log(fmt::format("[{0}] {1}", FullName, transfer->error));
        // The same token goes to the request and to this wait, so a cancel reaches the upload in
        // either state.
        auto wait = Async::DelayRealtime(RetrySeconds, token);
        co_await wait;
        Debug::Log(fmt::format("[{0}] Trying again...", FullName));
    }
}

}  // namespace Vexo
