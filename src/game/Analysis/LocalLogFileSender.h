#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/async/Task.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vexo {

// Uploads one local log file to a WebDAV folder with an HTTP PUT, trying again every 60
// seconds of real time until it succeeds, then destroys its scene object. No address or
// credential is built into the game: both come from "LocalLogUpload.json" in the device's
// persistent-data folder, which a developer puts there by hand, and the folder must be an
// https:// address. Without that file nothing is ever uploaded.
class LocalLogFileSender final : public Engine::ComponentOf<LocalLogFileSender, Engine::Component> {
public:
    static constexpr std::string_view Name = "LocalLogFileSender";
    static constexpr double RetrySeconds = 60.0;

    struct Settings {
        // The upload folder's address, ending in "/".
        std::string UploadFolder;
        // The user name of the share; its password is empty.
        std::string Credential;

        // The settings of this device; none (logged when the file is there) unless both are
        // present and the folder is an https:// address without a user name in it.
        static std::optional<Settings> Load();

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("UploadFolder", &Settings::UploadFolder),
                                   Engine::Field("Credential", &Settings::Credential));
        }
    };

    // Creates the object "LocalLogFileSender" carrying the uploader and starts the upload.
    static LocalLogFileSender& Create(Settings settings, std::string fileName, std::string content);

    // The file's address: the folder, the device model with " ", "." and "/" made "-", "_",
    // the file name.
    static std::string Address(const Settings& settings, std::string_view model, std::string_view fileName);

protected:
    void OnDestroy() override { stop_.Cancel(); }

private:
    static Task<void> UploadAsync(Engine::Ref<LocalLogFileSender> self, std::string address,
                                  std::string content, std::string authorization, CancellationToken token);

    CancellationSource stop_;
};

}  // namespace Vexo
