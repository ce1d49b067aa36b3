#pragma once
// Facts about the device the game runs on, settable by the front end and by tests. Nothing here
// reads the machine's own identifiers or names: the unique identifier is random, made once and
// kept in the persistent data folder; the rest are fixed texts unless set.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class DeviceInfo {
public:
    static constexpr std::string_view kIdentifierFile = "device-id.txt";

    // 32 hexadecimal digits; read from the data folder, or made and stored there on first use.
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string_view id);

    static const std::string& deviceModel();
    static void SetDeviceModel(std::string_view model);
    static const std::string& deviceName();
    static void SetDeviceName(std::string_view name);
    // The operating system's description ("Linux").
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string_view os);
    // The local time zone's standard name ("Coordinated Universal Time").
    static const std::string& timeZoneStandardName();
    static void SetTimeZoneStandardName(std::string_view name);
    // The product's display name.
    static const std::string& productName();
    static void SetProductName(std::string_view name);

    // How many processors the device has (the machine's own count unless set; at least 1).
    static int processorCount();
    static void SetProcessorCount(int count);

    // A folder for throwaway files that this run owns ("Cache" in the data folder unless set).
    static std::filesystem::path temporaryCachePath();
    static void SetTemporaryCachePath(std::filesystem::path path);
};

}  // namespace Engine
