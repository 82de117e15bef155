#pragma once

#include <memory>
#include <string>

namespace Vexo::Engine {

// The device's identity as the platform gives it.
class IDeviceIdentity {
public:
    virtual ~IDeviceIdentity() = default;

    // The Android id through the platform bridge; throws where the bridge is missing or fails.
    virtual std::string AndroidId() = 0;
    // The platform's unique device identifier.
    virtual std::string UniqueIdentifier() = 0;

    // The identity of this device (the desktop one unless a test installed another).
    static IDeviceIdentity& Current();
    // Tests: installs an identity; none restores the device's own.
    static void Install(std::shared_ptr<IDeviceIdentity> identity);
};

// The desktop's identity: a random 128-bit id made on first use and kept in "device-id" of the
// persistent-data folder, so that the device is the same one from run to run. The desktop
// stands in for the Android bridge too, answering the same id.
class DesktopDeviceIdentity final : public IDeviceIdentity {
public:
    static constexpr const char* FileName = "device-id";

    std::string AndroidId() override { return Id(); }
    std::string UniqueIdentifier() override { return Id(); }

private:
    std::string Id();
};

}  // namespace Vexo::Engine
