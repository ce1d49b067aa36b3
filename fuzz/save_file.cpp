// A whole save file: the store's own format, then each known record's Base64 and JSON. A file
// that reads must save and read back to the same entries.
#include <string>

#include "engine/prefs/FileBasedPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"

namespace {
using Tarn::Common::BuildEnvironment;
using Tarn::Common::DeviceRecordHelper;
using Tarn::Common::FileBaseDeviceCache;

// The caller pairs T with the key its record is stored under. An absent key is skipped, and a
// failed decode is ignored because refusing bad text is a valid outcome.
template <class T>
void Decode(Engine::FileBasedPrefs& prefs, std::string_view key) {
    auto text = prefs.GetString(key);
    if (!text) return;
    T record{};
    std::string error;
    (void)FileBaseDeviceCache::Decode(*text, Engine::TypeOf<T>(), &record, &error);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const auto folder = TarnFuzz::Scratch() / "save";
    // Clears what an earlier input's save left behind, so the store sees just this input.
    std::filesystem::remove_all(folder);
    TarnFuzz::WriteFile(folder / "TARN_Record", std::string_view(reinterpret_cast<const char*>(data), size));
    Engine::FileBasedPrefs::Settings settings{folder, "TARN_Record", false, true};
    Engine::FileBasedPrefs prefs(settings);
    const auto branch = Tarn::Branchs::Branch::Production;
    const auto env = BuildEnvironment::Release;
    Decode<Tarn::Common::DeviceData>(prefs, DeviceRecordHelper::DEVICE_DATA);
    Decode<Tarn::Common::FlowData>(prefs, DeviceRecordHelper::GetKey_FlowData(branch, env));
    Decode<Tarn::Common::GameData>(prefs, DeviceRecordHelper::GetKey_GameData(branch, env));
    Decode<Tarn::PhotographySystem::PhotoData>(prefs, DeviceRecordHelper::GetKey_PhotoData(branch, env));
    // A read-only store is not saved, so the round trip is checked for writable ones alone.
    if (prefs.IsReadOnly()) return 0;
    // Taken before saving, as the reference for the comparison below.
    const std::string entries = prefs.Serialize();
    if (!prefs.Save()) return 0;
    // A second store with the same settings has to get its entries from the folder, not from the
    // first store's memory.
    Engine::FileBasedPrefs again(settings);
    if (again.Serialize() != entries) __builtin_trap();
    return 0;
}
