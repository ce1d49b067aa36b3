/*
 * Maps a branch and build environment to one save file and to the keys inside it, and moves whole
 * records between that file and memory. The record reads and writes go through GetStore, which
 * builds the settings, makes the folder and opens the store; FileBaseDeviceCache then converts the
 * typed object to or from text. The one piece of state is the target pair, set by
 * InitFileBaseDeviceCache so that reads and writes that name no store reach that pair's file.
 * AllPhotoNames walks all the pairs instead of one.
 */
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Format.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"
#include "game/Utilities/FileHelper.h"

namespace Tarn::Common {
namespace {

struct Target {
    DeviceRecordHelper::Branch branch;
    BuildEnvironment environment;
};
std::optional<Target> m_target;  // the pair whose file the plain values use

}  // namespace

// For Production and Develop the key is "Production_Develop_FlowData". The pair is part of the key
// although each pair already has a file of its own, so changing this format makes existing records
// read as absent.
std::string DeviceRecordHelper::GetKey_FlowData(Branch branch, BuildEnvironment environment) {
    return Engine::Format("{0}_{1}_FlowData", branch, environment);
}

std::string DeviceRecordHelper::GetKey_GameData(Branch branch, BuildEnvironment environment) {
    return Engine::Format("{0}_{1}_GameData", branch, environment);
}

std::string DeviceRecordHelper::GetKey_PhotoData(Branch branch, BuildEnvironment environment) {
    return Engine::Format("{0}_{1}_PhotoData", branch, environment);
}

// The environment is not part of the folder: the files of one branch lie side by side and differ
// only by name.
std::string DeviceRecordHelper::GetFilePath(std::string_view folder, Branch branch) {
    return (Engine::FileSystem::PersistentDataPath() / std::string(folder) / Engine::Format("{0}", branch))
        .string();
}

std::string DeviceRecordHelper::GetFileName_Environment(Branch branch, BuildEnvironment environment) {
    return Engine::Format("TARN_Record_{0}_{1}", branch, environment);
}

FileBaseDeviceCache::Settings DeviceRecordHelper::GetSettings(Branch branch, BuildEnvironment environment) {
    return FileBaseDeviceCache::Settings{GetFilePath(RECORD_FOLDER, branch),
                                         GetFileName_Environment(branch, environment), true, true};
}

FileBaseDeviceCache::Store& DeviceRecordHelper::GetStore(Branch branch, BuildEnvironment environment) {
    FileBaseDeviceCache::Settings settings = GetSettings(branch, environment);
    // Runs on reads as well as writes, so even asking for an absent record leaves a folder behind.
    // AllPhotoNames checks for the file before it calls this.
    Utilities::FileHelper::CreateDirectoryIfNotExist((settings.folder / settings.fileName).string());
    return FileBaseDeviceCache::Open(settings);
}

void DeviceRecordHelper::InitFileBaseDeviceCache(Branch branch, BuildEnvironment environment) {
    // A fresh world has forgotten the stores (FileBaseDeviceCache), so it forgets the target too:
    // otherwise the plain values of a second game in one process would go to the default file.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { m_target.reset(); });
    // Only m_target is compared, not the store that FileBaseDeviceCache holds as current. After
    // CloseAll the target must be reset too, or this returns early and plain values fall through
    // to the default file.
    if (m_target && m_target->branch == branch && m_target->environment == environment) return;
    m_target = Target{branch, environment};
    // Called for its folder; Init then finds the same path already open and makes that store
    // current.
    GetStore(branch, environment);
    FileBaseDeviceCache::Init(GetSettings(branch, environment));
}

void DeviceRecordHelper::Reset() {
    m_target.reset();
}

Common::DeviceData DeviceRecordHelper::GetDeviceData(Branch branch, BuildEnvironment environment) {
    return FileBaseDeviceCache::Get<Common::DeviceData>(GetStore(branch, environment), DEVICE_DATA, {});
}

std::shared_ptr<Common::FlowData> DeviceRecordHelper::GetFlowData(Branch branch,
                                                                  BuildEnvironment environment) {
    auto data = FileBaseDeviceCache::Get<Common::FlowData>(GetStore(branch, environment),
                                                           GetKey_FlowData(branch, environment));
    // A new object on each call: changes to it stay in memory until SaveFlowData, and two callers
    // never share one.
    return std::make_shared<Common::FlowData>(data ? std::move(*data) : Common::FlowData());
}

Common::GameData DeviceRecordHelper::GetGameData(Branch branch, BuildEnvironment environment) {
    return FileBaseDeviceCache::Get<Common::GameData>(GetStore(branch, environment),
                                                      GetKey_GameData(branch, environment), {});
}

std::shared_ptr<PhotographySystem::PhotoData> DeviceRecordHelper::GetPhotoData(Branch branch,
                                                                               BuildEnvironment environment) {
    auto data = FileBaseDeviceCache::Get<PhotographySystem::PhotoData>(GetStore(branch, environment),
                                                                       GetKey_PhotoData(branch, environment));
    return std::make_shared<PhotographySystem::PhotoData>(data ? std::move(*data)
                                                               : PhotographySystem::PhotoData());
}

void DeviceRecordHelper::SaveDeviceData(Branch branch, BuildEnvironment environment,
                                        const Common::DeviceData& data) {
    // The key needs no pair in it, since each pair's store is a separate file.
    FileBaseDeviceCache::Set(GetStore(branch, environment), DEVICE_DATA, data);
}

void DeviceRecordHelper::SaveFlowData(Branch branch, BuildEnvironment environment,
                                      const Common::FlowData& data) {
    FileBaseDeviceCache::Set(GetStore(branch, environment), GetKey_FlowData(branch, environment), data);
}

void DeviceRecordHelper::SaveGameData(Branch branch, BuildEnvironment environment,
                                      const Common::GameData& data) {
    FileBaseDeviceCache::Set(GetStore(branch, environment), GetKey_GameData(branch, environment), data);
}

// No value and an empty set mean different things: an empty set says that no photo is listed, so
// every picture file may be removed as unlisted, while no value says that the lists are
// incomplete.
std::optional<std::set<std::string>> DeviceRecordHelper::AllPhotoNames() {
    std::set<std::string> names;
    for (const auto& branch : Engine::EnumInfo<Branch>::entries) {
        for (const auto& environment : Engine::EnumInfo<BuildEnvironment>::entries) {
            FileBaseDeviceCache::Settings settings = GetSettings(branch.value, environment.value);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(settings.folder / settings.fileName, ec)) {
                // The error code can be set even when the file simply does not exist, so these two
                // codes count as absent. With another one, such as permission denied, an index may
                // well be there, and skipping it would make its pictures look unlisted.
                if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
                    return std::nullopt;
                continue;
            }
            FileBaseDeviceCache::Store& store = GetStore(branch.value, environment.value);
            // Read makes a store read-only when a damaged record could not be copied aside, so a
            // missing key proves nothing here.
            if (store.IsReadOnly()) return std::nullopt;
            const std::string key = GetKey_PhotoData(branch.value, environment.value);
            if (!store.HasKey(key)) continue;
            auto data = FileBaseDeviceCache::Get<PhotographySystem::PhotoData>(store, key);
            if (!data) return std::nullopt;
            // Null entries and entries without linkage name no file and are passed over.
            for (const auto& photo : data->photoes)
                if (photo && photo->photoDataLinkage) names.insert(photo->photoDataLinkage->photoName);
        }
    }
    return names;
}

bool DeviceRecordHelper::SavePhotoData(Branch branch, BuildEnvironment environment,
                                       const PhotographySystem::PhotoData& data) {
    // The result is passed on, unlike in the other saves, because DeviceCacher removes picture
    // files only after the index without them is written.
    return FileBaseDeviceCache::Set(GetStore(branch, environment), GetKey_PhotoData(branch, environment),
                                    data);
}

}  // namespace Tarn::Common
