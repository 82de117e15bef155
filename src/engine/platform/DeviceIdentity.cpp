/*
 * Provides the current device identity: an installed one if there is one, otherwise the desktop's,
 * which keeps a random id in a file under the persistent-data folder. The desktop id is made on
 * first use and again whenever the file's text fails the check.
 */
#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/IDeviceIdentity.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {

namespace {

std::shared_ptr<IDeviceIdentity>& Installed() {
    static std::shared_ptr<IDeviceIdentity> identity;
    return identity;
}

// Must accept exactly what NewId makes, or each call would discard the kept id: 32 characters,
// digits and lower-case a to f.
bool IsId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewId() {
    std::random_device device;
    std::string id;
    // Zero padding fixes the length: 0x1f becomes "0000001f", and four such groups give 32
    // characters.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    return id;
}

}  // namespace

IDeviceIdentity& IDeviceIdentity::Current() {
    static DesktopDeviceIdentity desktop;
    auto& installed = Installed();
    return installed ? *installed : static_cast<IDeviceIdentity&>(desktop);
}

// Installing null brings the desktop identity back. References got earlier from Current() do not
// keep the replaced object alive.
void IDeviceIdentity::Install(std::shared_ptr<IDeviceIdentity> identity) {
    Installed() = std::move(identity);
}

std::string DesktopDeviceIdentity::Id() {
    // Read every time: the folder may move (tests), and the file is tiny.
    const auto path = Paths::PersistentDataPath() / FileName;
    std::ifstream file(path, std::ios::binary);
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        std::string id = text.str();
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (IsId(id)) return id;
        Log::Write(LogLevel::Warning,
                   "[DesktopDeviceIdentity] The kept device id is damaged: a new one is made.");
    }
    std::string id = NewId();
    try {
        AtomicFile::WriteAllText(path, id);
    } catch (const std::exception& e) {
        // A failed write is not fatal: the caller still gets the new id, but it is not kept for
        // the next call.
        Log::Write(LogLevel::Error,
                   std::string("[DesktopDeviceIdentity] Cannot keep the device id: ") + e.what());
    }
    return id;
}

}  // namespace Vexo::Engine
