#pragma once

#include <string_view>

namespace Vexo {

// The device's storage permissions, which the import of the previous edition's saves needs
// on a phone to reach the shared storage.
class IStoragePermissions {
public:
    static constexpr std::string_view ReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr std::string_view WriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~IStoragePermissions() = default;
    virtual bool HasPermission(std::string_view permission) const = 0;
    // Asks the user; the answer comes later, nothing waits for it.
    virtual void RequestPermission(std::string_view permission) = 0;
};

// The desktop stand-in: the game's own folders are always readable and writable.
class DesktopStoragePermissions final : public IStoragePermissions {
public:
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}
};

}  // namespace Vexo
