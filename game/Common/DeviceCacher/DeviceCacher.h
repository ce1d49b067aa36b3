#pragma once
// The only way to persistent player data: the device options, the flow record of each branch
// and build environment, the game record (completed chapters, play time) and the photo index.
// One save file per branch and environment (DeviceRecordHelper).
//
// What is written when: device options and the photo index always; the flow record only when
// the caller asks and IsWriteToFile is on; the game record only when IsWriteToFile is on.
// Everything runs on the main thread; only the photos' pictures are encoded and written on the
// file worker, and the index lists a photo once its picture is in its file.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "game/Branchs/Branch.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Configs/BuildEnvironment.h"
#include "game/Common/Datas/DeviceData.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/Datas/GameData.h"
#include "game/GameFlow/GameFlowBranch.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoData.h"

namespace Tarn {
class PhotoSetting;
}

namespace Tarn::Common {

class DeviceCacher {
public:
    using PhotoPtr = std::shared_ptr<PhotographySystem::Photo>;

    // Start-up: the pair and the write switch; reads the device options, and the flow record
    // (written straight back when writing is on, so its key exists from then on); removes
    // picture files that no photo index lists.
    static void Init(Branchs::Branch branch, BuildEnvironment environment, bool isWriteToFile);

    static Branchs::Branch Branch() { return s().branch; }
    static void SetBranch(Branchs::Branch branch) { s().branch = branch; }
    static bool IsWriteToFile() { return s().isWriteToFile; }
    static void SetIsWriteToFile(bool value) { s().isWriteToFile = value; }
    static BuildEnvironment Environment() { return s().environment; }

    // ---- device options (always written)
    static const std::string& Language() { return s().deviceData.Language; }
    static const std::string& VoiceLanguage() { return s().deviceData.VoiceLanguage; }
    static bool IsMotion() { return s().deviceData.IsMotion; }
    // The options in memory; callers change fields in place and then call SetDeviceData.
    static Common::DeviceData& DeviceData() { return s().deviceData; }
    static void SaveLanguage(std::string_view lang);
    static void SaveVoiceLanguage(std::string_view lang);
    // Writes the switch into the stored options only (the settings page changed memory already).
    static void SaveMotion(bool isMotion);
    static void SetDeviceData(const Common::DeviceData& data);
    static void SetDeviceData(Branchs::Branch branch, BuildEnvironment environment,
                              const Common::DeviceData& data);

    // ---- flow record
    static Common::Chapter IngameChapter();
    // The holder of the pair, made on first use (it reads its record once) and kept for good.
    static std::shared_ptr<GameFlow::GameFlowBranch> GetBranchData(Branchs::Branch branch);
    static std::shared_ptr<GameFlow::GameFlowBranch> GetBranchData(Branchs::Branch branch,
                                                                   BuildEnvironment environment);
    static void SetFlowData(Branchs::Branch branch, std::shared_ptr<Common::FlowData> data);
    static void SetFlowData(Branchs::Branch branch, std::shared_ptr<Common::FlowData> data, bool isRecord);
    // Before a stored flow record that cannot be used (`why`: it names a node the flow graph
    // lacks) is replaced, its file is copied aside as a damaged record's is, with one error line;
    // the store turns read-only when the copy fails. Nothing when no record is stored in a file.
    static void KeepFlowDataAside(Branchs::Branch branch, std::string_view why);

    // ---- game record (written only when IsWriteToFile; read afresh every time)
    static bool IsAllPass();
    static std::vector<Common::Chapter> GetPassChapters();
    static std::vector<Common::Chapter> GetPassChapters(Branchs::Branch branch, BuildEnvironment environment);
    static void AppendGameTime(float playedTime);
    static float GetSavedGameTime();
    static void ResetGameTime(Branchs::Branch branch);
    static void SavePassChapter(Branchs::Branch branch, Common::Chapter chapter);
    // Adds the chapter once ("SavePassChapter: {0}"), or clears the list for Unknown
    // ("SavePassChapter: Clear all").
    static void SavePassChapter(Branchs::Branch branch, BuildEnvironment environment,
                                Common::Chapter chapter);
    static void SavePassChapter(Branchs::Branch branch, BuildEnvironment environment,
                                std::vector<Common::Chapter> chapters);

    // ---- photo index of the current pair (always written)
    static int GetNextLandscapeSerialNumber();
    // The landscape entries whose file exists; warns when some file is missing.
    static std::vector<PhotoPtr> GetAllLandscape();
    static std::vector<PhotoPtr> GetAllExistEasterEggs();
    static int GetEasterEggCount();
    static int GetEasterEggCapacity();
    static int GetLandscapeCount();
    static int GetLandscapeCapacity();
    static bool IsLandscapeFull();
    static void SaveLandscape(const Engine::Texture2D* newPhoto);
    // Fills or replaces the slot of the point; a point without a catalogue row is logged and
    // its photo ignored.
    static void SaveEasterEgg(const Engine::Texture2D* newPhoto, std::string_view npKey);
    // Writes the index without the entry first, then removes the file: a failure or a kill at
    // any point leaves no entry without its file that was not there before.
    static bool DeletePhoto(const PhotoPtr& p);
    static void DeleteAllPhoto();
    static void DeleteAllLandscape();
    static void DeleteAllEasterEgg();

    // Waits for every photo's picture on its way and writes the index with those now stored
    // (a failed one's entry goes, with the error line "... the photo is not kept."). Otherwise
    // that happens on the first frame after each file is written.
    static void FinishPhotoWrites();

    // Back to the state before Init, every store closed: what a restart of the game sees. The
    // pictures on their way are finished and listed first.
    static void Reset();

private:
    struct State {
        bool isWriteToFile = true;
        Branchs::Branch branch = Branchs::Branch::Production;
        BuildEnvironment environment = BuildEnvironment::Develop;
        Common::DeviceData deviceData;
        std::map<Branchs::Branch, std::map<BuildEnvironment, std::shared_ptr<GameFlow::GameFlowBranch>>>
            m_branchs;
        std::shared_ptr<PhotographySystem::PhotoData> s_photoSavefile;
        std::string s_currentSavefileEnv;
        // Listed in memory, their pictures still being written.
        std::vector<PhotoPtr> onTheWay;
    };
    static State& s();

    static Common::DeviceData GetDeviceData(Branchs::Branch branch, BuildEnvironment environment);
    static Common::GameData GetGameData(Branchs::Branch branch, BuildEnvironment environment);
    static void SaveGameData(Branchs::Branch branch, BuildEnvironment environment,
                             const Common::GameData& data);

    static PhotographySystem::PhotoData& photoSavefile();
    static void SetupEasterEggPhotos(PhotographySystem::PhotoData& data);
    static PhotoSetting& setting();
    static std::string currentChapter();
    static void AddToPhotoIndex(const PhotoPtr& photo);
    static bool SavePhotoData();
    // A photo whose picture is on its way is listed in the stored index once the file is
    // written (this life of the store only); its entry goes when the picture could not be.
    static void WatchPhotoWrite(const PhotoPtr& photo);
    static Engine::Task<void> ListWhenStored(PhotoPtr photo);
    static void ListStoredPhotos();
    // Drops entries from the index, writes it, then removes their files; the index is left as
    // it was when it cannot be written.
    static void DeleteEntries(bool (*which)(const PhotoPtr&));
    // Picture files no index lists: what a kill between writing a picture and its index, or a
    // file that could not be removed, leaves behind.
    static void RemoveUnlistedPhotoFiles();
};

}  // namespace Tarn::Common
