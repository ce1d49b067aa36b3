#pragma once
// Where each branch and build environment keeps its save file, the keys inside it, and one
// read or write of one record per operation. The file of a pair is
// <persistent data>/Record/<Branch>/TARN_Record_<Branch>_<Environment> (names, not numbers).
//
// Reads and writes of a pair go to that pair's own store and never change the file that the
// plain values of other parts ("MazeA_Count") use: only InitFileBaseDeviceCache targets a file,
// and the save store runs it for the current pair alone.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/Branchs/Branch.h"
#include "game/Common/Configs/BuildEnvironment.h"
#include "game/Common/Datas/DeviceData.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/Datas/GameData.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "game/Photo/PhotoData.h"

namespace Tarn::Common {

class DeviceRecordHelper {
public:
    using Branch = Tarn::Branchs::Branch;

    static constexpr std::string_view DEVICE_DATA = "DeviceData";
    static constexpr std::string_view RECORD_FOLDER = "Record";

    static std::string GetKey_FlowData(Branch branch, BuildEnvironment environment);
    static std::string GetKey_GameData(Branch branch, BuildEnvironment environment);
    static std::string GetKey_PhotoData(Branch branch, BuildEnvironment environment);
    // persistent data folder / folder / branch name
    static std::string GetFilePath(std::string_view folder, Branch branch);
    static std::string GetFileName_Environment(Branch branch, BuildEnvironment environment);

    // The store settings of the pair's file (automatic saving and scrambling on).
    static FileBaseDeviceCache::Settings GetSettings(Branch branch, BuildEnvironment environment);
    // Targets the pair's file for the plain values; nothing when it is already the target.
    static void InitFileBaseDeviceCache(Branch branch, BuildEnvironment environment);
    // The pair's own store, its folder created when missing.
    static FileBaseDeviceCache::Store& GetStore(Branch branch, BuildEnvironment environment);

    // Each read decodes afresh; an absent key gives a freshly constructed default record.
    static Common::DeviceData GetDeviceData(Branch branch, BuildEnvironment environment);
    static std::shared_ptr<Common::FlowData> GetFlowData(Branch branch, BuildEnvironment environment);
    static Common::GameData GetGameData(Branch branch, BuildEnvironment environment);
    static std::shared_ptr<PhotographySystem::PhotoData> GetPhotoData(Branch branch,
                                                                      BuildEnvironment environment);

    static void SaveDeviceData(Branch branch, BuildEnvironment environment, const Common::DeviceData& data);
    static void SaveFlowData(Branch branch, BuildEnvironment environment, const Common::FlowData& data);
    static void SaveGameData(Branch branch, BuildEnvironment environment, const Common::GameData& data);
    // False when the index could not be written.
    static bool SavePhotoData(Branch branch, BuildEnvironment environment,
                              const PhotographySystem::PhotoData& data);
    // The picture file names listed by the photo index of every pair whose save file exists;
    // nothing when one of those indexes cannot be read (no file can be called unlisted then).
    static std::optional<std::set<std::string>> AllPhotoNames();

    // On the targeted file.
    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        return FileBaseDeviceCache::Get<T>(key, std::move(defaultValue));
    }
    template <class T>
    static void Set(std::string_view key, const T& obj) {
        FileBaseDeviceCache::Set<T>(key, obj);
    }

    // Back to no file targeted (with FileBaseDeviceCache::CloseAll, a restart in-process).
    static void Reset();
};

}  // namespace Tarn::Common
