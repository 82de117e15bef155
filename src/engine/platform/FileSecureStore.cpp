/*
 * Keeps named texts in an in-memory map that mirrors one JSON file. The constructor fills the map
 * once through Load; lookups then read memory alone, and each change rewrites the whole file
 * through Save.
 */
#include "engine/platform/FileSecureStore.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {

FileSecureStore::FileSecureStore() : FileSecureStore(Paths::PersistentDataPath() / FileName) {}

FileSecureStore::FileSecureStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void FileSecureStore::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON comes back as a discarded value. An empty file takes this path
    // too.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // The entries' values are never logged, only that the file could not be read.
        Log::Write(LogLevel::Error, fmt::format("[FileSecureStore] '{}' is not a JSON object: read as empty.",
                                                file_.string()));
        return;
    }
    // Members that are not text are skipped, so the next Save, which writes just the map, drops
    // them from the file.
    for (const auto& [name, value] : json.items()) {
        if (value.is_string()) entries_[name] = value.get<std::string>();
    }
}

bool FileSecureStore::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, value] : entries_) json[name] = value;
    // Both dump, which throws on text that is not valid UTF-8, and the write report failure by
    // exception; callers get false instead.
    try {
        AtomicFile::WriteAllText(file_, json.dump(), AtomicFile::OwnerOnly);
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, fmt::format("[FileSecureStore] Cannot write: {}", error.what()));
        return false;
    }
}

std::optional<std::string> FileSecureStore::Get(std::string_view name) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool FileSecureStore::Set(std::string_view name, std::string_view value) {
    entries_[std::string(name)] = std::string(value);
    return Save();
}

bool FileSecureStore::Delete(std::string_view name) {
    const auto it = entries_.find(name);
    // An absent name counts as deleted and costs no write.
    if (it == entries_.end()) return true;
    entries_.erase(it);
    return Save();
}

bool FileSecureStore::Has(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

}  // namespace Vexo::Engine
