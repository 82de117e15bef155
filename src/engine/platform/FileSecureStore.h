#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/ISecureStore.h"

namespace Vexo::Engine {

// The desktop's secure store: one JSON object of text entries in a file that only this user
// may read or write (mode 0600 from its creation), replaced atomically at every change. It is
// NOT encrypted: it keeps other users out, not someone with this user's rights.
//
// A file that is not a JSON object of texts is logged and read as empty; it is left in place
// until the next write replaces it.
class FileSecureStore final : public ISecureStore {
public:
    static constexpr const char* FileName = "SecureStore.json";

    // The file under the persistent-data folder.
    FileSecureStore();
    explicit FileSecureStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view name) const override;
    bool Set(std::string_view name, std::string_view value) override;
    bool Delete(std::string_view name) override;
    bool Has(std::string_view name) const override;

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    bool Save();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace Vexo::Engine
