/*
 * Serves device facts from one process-wide record, which a world reset returns to its defaults.
 * Most getters simply return the stored text, while the identifier, processor count and cache
 * folder are worked out when no value has been set. The identifier is looked for in memory, then
 * in its file, and is made from random digits only when both fail.
 */
#include "engine/app/DeviceInfo.h"

#include <random>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct Facts {
    std::string uniqueId;
    std::string model = "Tarn Headless";
    std::string name = "Tarn";
    std::string os = "Linux";
    std::string timeZone = "Coordinated Universal Time";
    std::string product = "Tarn";
    std::filesystem::path cache;
    int processors = 0;
};
Facts& F() {
    static Facts f;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { f = Facts(); });
    return f;
}

// Accepts exactly 32 lowercase hexadecimal digits, the form the generator below writes; uppercase
// digits are refused.
bool IsIdentifier(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

const std::string& DeviceInfo::deviceUniqueIdentifier() {
    auto& f = F();
    if (!f.uniqueId.empty()) return f.uniqueId;
    if (auto stored = FileSystem::ReadText(kIdentifierFile)) {
        // Trailing line ends are dropped before the check, since a file saved by a text editor
        // often ends with one and would then be 33 characters long.
        std::string text = *stored;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (IsIdentifier(text)) return f.uniqueId = text;
        Debug::LogWarning("[DeviceInfo] stored device identifier unreadable; a new one is made");
    }
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Each digit carries four bits, so 32 of them make 128 random bits.
    for (int i = 0; i < 32; ++i) id += kHex[device() % 16];
    // A failed write is not fatal: the identifier still serves from memory, but a later run will
    // not find it.
    if (!FileSystem::WriteText(kIdentifierFile, id))
        Debug::LogWarning("[DeviceInfo] could not keep the device identifier");
    return f.uniqueId = id;
}
void DeviceInfo::SetDeviceUniqueIdentifier(std::string_view id) {
    // Held in memory only: the file is left alone and the form is not checked. An empty text makes
    // the next read go back to the file.
    F().uniqueId = id;
}

int DeviceInfo::processorCount() {
    // Zero or less counts as not set.
    if (F().processors > 0) return F().processors;
    // The standard library may return 0 when the count is unknown, which becomes 1 here.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}
void DeviceInfo::SetProcessorCount(int count) {
    F().processors = count;
}

const std::string& DeviceInfo::deviceModel() {
    return F().model;
}
void DeviceInfo::SetDeviceModel(std::string_view model) {
    F().model = model;
}
const std::string& DeviceInfo::deviceName() {
    return F().name;
}
void DeviceInfo::SetDeviceName(std::string_view name) {
    F().name = name;
}
const std::string& DeviceInfo::operatingSystem() {
    return F().os;
}
void DeviceInfo::SetOperatingSystem(std::string_view os) {
    F().os = os;
}
const std::string& DeviceInfo::timeZoneStandardName() {
    return F().timeZone;
}
void DeviceInfo::SetTimeZoneStandardName(std::string_view name) {
    F().timeZone = name;
}
const std::string& DeviceInfo::productName() {
    return F().product;
}
void DeviceInfo::SetProductName(std::string_view name) {
    F().product = name;
}

std::filesystem::path DeviceInfo::temporaryCachePath() {
    auto& f = F();
    return f.cache.empty() ? FileSystem::PersistentDataPath() / "Cache" : f.cache;
}
void DeviceInfo::SetTemporaryCachePath(std::filesystem::path path) {
    F().cache = std::move(path);
}

}  // namespace Engine
