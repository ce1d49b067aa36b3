/*
 * Stands between the game and its save files: device options, flow record, game record and photo
 * index, each kept per branch and environment. What is held in memory sits in the one State behind
 * s(), and DeviceRecordHelper does the reading and writing. Init chooses the current pair, which
 * the calls without a branch or environment then use. Photos take the longest path: while a
 * picture is being written its photo waits in onTheWay, and the stored index names it only once
 * the file exists. A stored flow record waits for those writes; a deletion runs the other way,
 * index first and file second.
 */
#include "game/Common/DeviceCacher/DeviceCacher.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/loop/WorldReset.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Photo/PhotoFactory.h"
#include "game/Photo/PhotoPathHelper.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/SettingNotFoundException.h"
#include "game/Utilities/TextureIOHelper.h"

namespace Tarn::Common {

using PhotographySystem::Photo;
using PhotographySystem::PhotoData;
using PhotographySystem::PhotoFactory;
using PhotographySystem::PhotoType;

namespace {
// Counts the store's lives: what a write in flight finishes after a reset is no longer its own.
uint64_t& Session() {
    // The number only goes up, so a coroutine that remembered it can tell whether the state it was
    // started for is still there.
    static uint64_t session = 0;
    return session;
}
}  // namespace

// The first call creates the state and registers the reset hook together; as static locals, both
// are set up once.
DeviceCacher::State& DeviceCacher::s() {
    static State state;
    // A world reset stands for a new process: the writes in flight end as at a process's end,
    // nothing more is stored for them.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
        // Unlike Reset, this does not list the pictures that have just landed. The session goes up
        // before the state is replaced, so a ListWhenStored still waiting sees another number and
        // leaves the new state alone.
        Utilities::TextureIOHelper::WaitForPictureWrites();
        ++Session();
        state = State();
    });
    return state;
}

// The pair and the write flag are stored before the records are loaded. The photo clean-up comes
// last, when no picture write is in flight.
void DeviceCacher::Init(Branchs::Branch branch, BuildEnvironment environment, bool isWriteToFile) {
    s().branch = branch;
    s().environment = environment;
    s().isWriteToFile = isWriteToFile;
    // The plain values of other parts ("MazeA_Count") live in the current pair's file.
    DeviceRecordHelper::InitFileBaseDeviceCache(branch, environment);
    s().deviceData = GetDeviceData(branch, environment);
    // The branch object is made on first request, so this call creates it if needed and then hands
    // it the write flag.
    GetBranchData(branch, environment)->Init(isWriteToFile);
    // Pictures of an earlier life still on their way would count as unlisted.
    Utilities::TextureIOHelper::WaitForPictureWrites();
    RemoveUnlistedPhotoFiles();
}

void DeviceCacher::RemoveUnlistedPhotoFiles() {
    namespace fs = std::filesystem;
    const fs::path folder = PhotographySystem::PhotoPathHelper::photoFolder();
    std::error_code ec;
    // No folder yet means there is nothing to clean up; the error code form keeps a failing check
    // from throwing.
    if (!fs::is_directory(folder, ec)) return;
    auto listed = DeviceRecordHelper::AllPhotoNames();
    if (!listed) return;  // an index that cannot be read may list any of them
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const bool stale = name.ends_with(".png.tmp");
        // A leftover .png.tmp goes whatever the index says. For a.png the stem a is looked up, and
        // the file goes only if no index lists it. Files with other endings stay.
        if (!stale && (!name.ends_with(".png") || listed->count(it->path().stem().string()))) continue;
        // A separate error code, because ec ends the loop: one file that cannot be removed must
        // not stop the rest.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        Engine::Debug::Log(Engine::Format("Removed {0} photo files that no photo index lists.", removed));
}

// The order matters. Photos still being written are finished and listed while the state and the
// files are there; then the session goes up, so that waiting coroutines do nothing more; only then
// are the state dropped and the files closed.
void DeviceCacher::Reset() {
    FinishPhotoWrites();
    ++Session();
    s() = State{};
    DeviceRecordHelper::Reset();
    FileBaseDeviceCache::CloseAll();
}

// ---- device options

Common::DeviceData DeviceCacher::GetDeviceData(Branchs::Branch branch, BuildEnvironment environment) {
    return DeviceRecordHelper::GetDeviceData(branch, environment);
}

void DeviceCacher::SaveLanguage(std::string_view lang) {
    // The stored record is read again and one field changed, so the other options in the file keep
    // their values. The copy in the state gets the same language, so it is current without a
    // reload.
    Common::DeviceData stored = GetDeviceData(Branch(), Environment());
    stored.Language = std::string(lang);
    s().deviceData.Language = std::string(lang);
    SetDeviceData(stored);
}

void DeviceCacher::SaveVoiceLanguage(std::string_view lang) {
    Common::DeviceData stored = GetDeviceData(Branch(), Environment());
    stored.VoiceLanguage = std::string(lang);
    s().deviceData.VoiceLanguage = std::string(lang);
    SetDeviceData(stored);
}

void DeviceCacher::SaveMotion(bool isMotion) {
    Common::DeviceData stored = GetDeviceData(Branch(), Environment());
    stored.IsMotion = isMotion;
    SetDeviceData(stored);
}

void DeviceCacher::SetDeviceData(const Common::DeviceData& data) {
    SetDeviceData(Branch(), Environment(), data);
}

void DeviceCacher::SetDeviceData(Branchs::Branch branch, BuildEnvironment environment,
                                 const Common::DeviceData& data) {
    DeviceRecordHelper::SaveDeviceData(branch, environment, data);
}

// ---- flow record

Common::Chapter DeviceCacher::IngameChapter() {
    return GetBranchData(Branch(), Environment())->Chapter();
}

std::shared_ptr<GameFlow::GameFlowBranch> DeviceCacher::GetBranchData(Branchs::Branch branch) {
    return GetBranchData(branch, Environment());
}

std::shared_ptr<GameFlow::GameFlowBranch> DeviceCacher::GetBranchData(Branchs::Branch branch,
                                                                      BuildEnvironment environment) {
    // The holder is made once for each pair and then shared, so all callers work on the same flow
    // branch.
    auto& holder = s().m_branchs[branch][environment];
    if (!holder) {
        holder = std::make_shared<GameFlow::GameFlowBranch>(
            [branch, environment] { return DeviceRecordHelper::GetFlowData(branch, environment); },
            [branch, environment](const std::shared_ptr<Common::FlowData>& data) {
                // A null record is not written, so what is stored stays.
                if (data) DeviceRecordHelper::SaveFlowData(branch, environment, *data);
            });
    }
    return holder;
}

void DeviceCacher::SetFlowData(Branchs::Branch branch, std::shared_ptr<Common::FlowData> data) {
    SetFlowData(branch, std::move(data), IsWriteToFile());
}

void DeviceCacher::SetFlowData(Branchs::Branch branch, std::shared_ptr<Common::FlowData> data,
                               bool isRecord) {
    // A record stored on disk counts every photo taken before it as kept: their pictures and the
    // index that lists them go first, or a sudden end would leave the record past a lost photo.
    if (isRecord && IsWriteToFile()) FinishPhotoWrites();
    // The branch is told to store the record only if the caller asks for it and writing to file is
    // on.
    GetBranchData(branch)->SetFlowData(std::move(data), isRecord && IsWriteToFile());
}

// Puts a copy of the save file aside before a new game's record replaces a flow record that cannot
// be used. The text in why follows the key in the log, so it has to read as the rest of that
// sentence.
void DeviceCacher::KeepFlowDataAside(Branchs::Branch branch, std::string_view why) {
    if (!IsWriteToFile()) return;
    FileBaseDeviceCache::Store& store = DeviceRecordHelper::GetStore(branch, Environment());
    const std::string key = DeviceRecordHelper::GetKey_FlowData(branch, Environment());
    // With no flow record in the file there is nothing to lose, so no copy is made.
    if (!store.HasKey(key)) return;
    auto copy = store.KeepAside();
    if (!copy) {
        // Without a copy the file itself is the only place the old record exists, so it is closed
        // to writing rather than overwritten.
        store.MakeReadOnly(Engine::Format("its {0} {1} and the file could not be copied aside", key, why));
        return;
    }
    Engine::Debug::LogError(Engine::Format(
        "[FileBaseDeviceCache] {0} in {1} {2}; a new game's record is used. The old file is kept "
        "at {3}.",
        key, store.FilePath().string(), why, copy->string()));
}

// ---- game record

Common::GameData DeviceCacher::GetGameData(Branchs::Branch branch, BuildEnvironment environment) {
    return DeviceRecordHelper::GetGameData(branch, environment);
}

void DeviceCacher::SaveGameData(Branchs::Branch branch, BuildEnvironment environment,
                                const Common::GameData& data) {
    // With writing to file off the change is dropped here, and this class keeps no copy of it.
    if (IsWriteToFile()) DeviceRecordHelper::SaveGameData(branch, environment, data);
}

bool DeviceCacher::IsAllPass() {
    auto chapters = GetPassChapters();
    // Ch10 alone decides; the other chapters are not looked at.
    return std::find(chapters.begin(), chapters.end(), Common::Chapter::Ch10) != chapters.end();
}

std::vector<Common::Chapter> DeviceCacher::GetPassChapters() {
    return GetPassChapters(Branch(), Environment());
}

std::vector<Common::Chapter> DeviceCacher::GetPassChapters(Branchs::Branch branch,
                                                           BuildEnvironment environment) {
    return GetGameData(branch, environment).PassChapter;
}

void DeviceCacher::AppendGameTime(float playedTime) {
    // One NaN or infinity added to the total would stay in it for good, so such a value is refused
    // before the record is read.
    if (!std::isfinite(playedTime)) {
        Engine::Debug::LogError(Engine::Format(
            "AppendGameTime: {0} is not a play time; the saved play time is kept.", playedTime));
        return;
    }
    Common::GameData data = GetGameData(Branch(), Environment());
    // 100 seconds saved and 25.5 played give 125.5. Two finite floats can still add up to
    // infinity; the clamp turns that into the largest finite value.
    data.GameTime = std::clamp(data.GameTime + playedTime, -FLT_MAX, FLT_MAX);
    SaveGameData(Branch(), Environment(), data);
}

float DeviceCacher::GetSavedGameTime() {
    return GetGameData(Branch(), Environment()).GameTime;
}

void DeviceCacher::ResetGameTime(Branchs::Branch branch) {
    Common::GameData data = GetGameData(branch, Environment());
    // Only the time is cleared; the passed chapters in the same record stay.
    data.GameTime = 0;
    SaveGameData(branch, Environment(), data);
}

void DeviceCacher::SavePassChapter(Branchs::Branch branch, Common::Chapter chapter) {
    SavePassChapter(branch, Environment(), chapter);
}

// Adds one chapter to the passed list, or empties the list when given Unknown.
void DeviceCacher::SavePassChapter(Branchs::Branch branch, BuildEnvironment environment,
                                   Common::Chapter chapter) {
    std::vector<Common::Chapter> chapters = GetGameData(branch, environment).PassChapter;
    if (chapter != Common::Chapter::Unknown) {
        Engine::Debug::Log(Engine::Format("SavePassChapter: {0}", chapter));
        // A chapter passed again is not added twice and keeps its first place: Ch1, Ch2 and then
        // Ch1 again stays Ch1, Ch2.
        if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end())
            chapters.push_back(chapter);
    } else {
        Engine::Debug::Log("SavePassChapter: Clear all");
        chapters.clear();
    }
    // With writing off, the log line above is all this call leaves behind.
    if (!IsWriteToFile()) return;
    // The whole record is saved at once, so it is read first to carry the play time over.
    Common::GameData data = GetGameData(branch, environment);
    data.PassChapter = std::move(chapters);
    SaveGameData(branch, environment, data);
}

// Replaces the whole list as given, with none of the duplicate check of the single-chapter form.
void DeviceCacher::SavePassChapter(Branchs::Branch branch, BuildEnvironment environment,
                                   std::vector<Common::Chapter> chapters) {
    Common::GameData data = GetGameData(branch, environment);
    data.PassChapter = std::move(chapters);
    SaveGameData(branch, environment, data);
}

// ---- photo index

PhotoData& DeviceCacher::photoSavefile() {
    std::string env = Engine::Format("{0}_{1}", Branch(), Environment());
    // The index in memory belongs to one pair. When the pair changes it is dropped and the new
    // pair's index loaded below, so a reference returned earlier must not be used across such a
    // change.
    if (env != s().s_currentSavefileEnv) {
        s().s_currentSavefileEnv = env;
        s().s_photoSavefile.reset();
    }
    if (!s().s_photoSavefile) {
        s().s_photoSavefile = DeviceRecordHelper::GetPhotoData(Branch(), Environment());
        // Runs on each load, so callers find the easter egg slots even in an index that was stored
        // without them.
        SetupEasterEggPhotos(*s().s_photoSavefile);
    }
    return *s().s_photoSavefile;
}

// One easter egg entry is enough to show that the slots were laid out before. Otherwise each row
// of the photo catalogue gets an empty slot, which SaveEasterEgg later fills.
void DeviceCacher::SetupEasterEggPhotos(PhotoData& data) {
    for (const auto& p : data.photoes)
        if (p->Type == PhotoType::EasterEgg) return;
    // Not written now: the slots reach the file with the next write of the index.
    for (const PhotoInfo* info : setting().Infos())
        data.photoes.push_back(PhotoFactory::CreatePhotoEmptyEntry(PhotoType::EasterEgg, info->NP,
                                                                   Engine::Format("{0}", info->Chapter)));
}

PhotoSetting& DeviceCacher::setting() {
    Branchs::BranchInfo* branch = Settings::SettingManager::I()->Branch();
    // Throws rather than returning a default. Loading an index without easter egg slots comes
    // through here too, so that also needs the photo settings.
    if (!branch || !branch->Photo)
        throw Settings::SettingNotFoundException("The branch has no photo settings.");
    return *branch->Photo;
}

std::string DeviceCacher::currentChapter() {
    return Engine::Format("{0}", IngameChapter());
}

// Returns whether the index was written; the delete methods rely on this to decide whether a
// picture may go.
bool DeviceCacher::SavePhotoData() {
    const PhotoData& data = photoSavefile();
    // The stored index lists an entry only once its file is written: a photo whose picture is
    // still on its way is added by the write after its file (ListWhenStored).
    const bool anyOnTheWay = std::any_of(data.photoes.begin(), data.photoes.end(), [](const PhotoPtr& p) {
        return p && p->IsWriting() && !p->IsOnDisk();
    });
    if (!anyOnTheWay) return DeviceRecordHelper::SavePhotoData(Branch(), Environment(), data);
    // Entries are left out of a copy only. The index in memory keeps them, so a new photo can be
    // seen in the game before its file is finished.
    PhotoData stored = data;
    // Both conditions are needed: a photo being rewritten whose file is already on disk stays
    // listed.
    std::erase_if(stored.photoes, [](const PhotoPtr& p) { return p && p->IsWriting() && !p->IsOnDisk(); });
    return DeviceRecordHelper::SavePhotoData(Branch(), Environment(), stored);
}

// Takes the photo by value, since the coroutine runs on after its caller has returned and must
// hold the photo itself.
Engine::Task<void> DeviceCacher::ListWhenStored(PhotoPtr photo) {
    const uint64_t session = Session();
    while (photo->IsWriting()) co_await Engine::NextFrame{};
    // Several photos may land in the same frame, or FinishPhotoWrites may have come first. The
    // first call handles all that have landed and the later ones find nothing to do.
    if (session == Session()) ListStoredPhotos();
}

void DeviceCacher::ListStoredPhotos() {
    auto& onTheWay = s().onTheWay;
    // Photos still being written move to the front and finished ones to the back, each in their
    // old order: A writing, B done, C writing becomes A, C, B, with landed at B.
    const auto landed = std::stable_partition(onTheWay.begin(), onTheWay.end(),
                                              [](const PhotoPtr& p) { return p->IsWriting(); });
    // Nothing has landed, so neither the index is loaded nor the file written.
    if (landed == onTheWay.end()) return;
    auto& photos = photoSavefile().photoes;
    for (auto it = landed; it != onTheWay.end(); ++it) {
        // One deleted meanwhile waited for its picture and went with it.
        if ((*it)->IsExist() || std::find(photos.begin(), photos.end(), *it) == photos.end()) continue;
        // The write failed: the entry goes, as one whose picture could not be written at all.
        Engine::Debug::LogError(Engine::Format(
            "The picture of photo {0} could not be written; the photo is not kept.", (*it)->key()));
        std::erase(photos, *it);
    }
    onTheWay.erase(landed, onTheWay.end());
    // One write covers all the photos that landed, both those now listed and those just taken out.
    SavePhotoData();
}

// Blocks until the pictures are written and lists them at once, instead of leaving it to the
// coroutines in a later frame.
void DeviceCacher::FinishPhotoWrites() {
    Utilities::TextureIOHelper::WaitForPictureWrites();
    // With no index loaded or no photo waiting there is nothing to list, and an index is not
    // loaded just for this.
    if (s().s_photoSavefile && !s().onTheWay.empty()) ListStoredPhotos();
}

void DeviceCacher::WatchPhotoWrite(const PhotoPtr& photo) {
    if (!photo->IsWriting()) return;
    auto& onTheWay = s().onTheWay;
    // A photo saved again while it is still watched keeps its one entry and its one coroutine,
    // which waits until the photo is no longer being written.
    if (std::find(onTheWay.begin(), onTheWay.end(), photo) != onTheWay.end()) return;
    onTheWay.push_back(photo);
    ListWhenStored(photo).Forget();
}

void DeviceCacher::AddToPhotoIndex(const PhotoPtr& photo) {
    // The picture first: an entry is listed only once its file exists (or is on its way to it,
    // in memory; the stored index lists it once the file is written).
    if (!photo->IsExist()) {
        Engine::Debug::LogError(Engine::Format(
            "The picture of photo {0} could not be written; the photo is not kept.", photo->key()));
        return;
    }
    photoSavefile().photoes.push_back(photo);
    // Watched before the index is written: a picture that lands in between is then either in
    // this write or in the one after it.
    WatchPhotoWrite(photo);
    SavePhotoData();
}

int DeviceCacher::GetNextLandscapeSerialNumber() {
    PhotoData& data = photoSavefile();
    int serial = data.lastLandscapeSerialNumber;
    // The number returned is the old one and the index keeps the next: with 7 stored, the caller
    // gets 7 and 8 is saved. Saving before the return keeps a restart from handing out 7 again
    // once that write has succeeded.
    data.lastLandscapeSerialNumber = serial + 1;
    SavePhotoData();
    return serial;
}

std::vector<DeviceCacher::PhotoPtr> DeviceCacher::GetAllLandscape() {
    std::vector<PhotoPtr> photos;
    bool missing = false;
    for (const auto& p : photoSavefile().photoes) {
        if (p->Type != PhotoType::Landscape) continue;
        // A landscape without its picture is left out of the result and reported once, however
        // many there are; its entry stays in the index.
        if (p->IsExist())
            photos.push_back(p);
        else
            missing = true;
    }
    if (missing) Engine::Debug::LogWarning("There are some landscape photo not exist, please check");
    return photos;
}

// Slots without a picture are entries too, so the existence check is what separates photos taken
// from those still open.
std::vector<DeviceCacher::PhotoPtr> DeviceCacher::GetAllExistEasterEggs() {
    std::vector<PhotoPtr> photos;
    for (const auto& p : photoSavefile().photoes)
        if (p->Type == PhotoType::EasterEgg && p->IsExist()) photos.push_back(p);
    return photos;
}

int DeviceCacher::GetEasterEggCount() {
    return static_cast<int>(GetAllExistEasterEggs().size());
}

// Counts slots, filled or not: with 12 slots and 3 pictures taken this gives 12, while
// GetEasterEggCount gives 3.
int DeviceCacher::GetEasterEggCapacity() {
    const auto& photos = photoSavefile().photoes;
    return static_cast<int>(std::count_if(photos.begin(), photos.end(),
                                          [](const auto& p) { return p->Type == PhotoType::EasterEgg; }));
}

int DeviceCacher::GetLandscapeCount() {
    const auto& photos = photoSavefile().photoes;
    return static_cast<int>(std::count_if(photos.begin(), photos.end(), [](const auto& p) {
        return p->Type == PhotoType::Landscape && p->IsExist();
    }));
}

int DeviceCacher::GetLandscapeCapacity() {
    return setting().landscapeCapacity;
}

bool DeviceCacher::IsLandscapeFull() {
    // Uses at least, not equal, so a count already above the capacity also reads as full.
    return GetLandscapeCount() >= GetLandscapeCapacity();
}

void DeviceCacher::SaveLandscape(const Engine::Texture2D* newPhoto) {
    AddToPhotoIndex(PhotoFactory::CreatePhotoOnDisk(PhotoType::Landscape, newPhoto, "", currentChapter()));
}

void DeviceCacher::SaveEasterEgg(const Engine::Texture2D* newPhoto, std::string_view npKey) {
    std::string chapter = currentChapter();
    // The key is made from the type, the given name and the current chapter, so the same name in
    // another chapter is looked up separately.
    auto key = Photo::ConstructPhotoKey(PhotoType::EasterEgg, std::string(npKey), chapter);
    if (!key) {
        Engine::Debug::LogWarning(Engine::Format(
            "SaveEasterEgg: {0} has no row in the photo catalogue; the photo is not kept.", npKey));
        return;
    }
    PhotoPtr photo;
    if (photoSavefile().FindPhotoByKey(*key, photo)) {
        // The entry found is filled in place, whether it was an empty slot or an earlier picture,
        // so an easter egg keeps one entry and its position.
        photo->ReplacePhoto(newPhoto, std::string(npKey), chapter);
        photo->SetIsDirty(true);
        // Watched before the index is saved, for the same reason as in AddToPhotoIndex.
        WatchPhotoWrite(photo);
        SavePhotoData();
        return;
    }
    AddToPhotoIndex(
        PhotoFactory::CreatePhotoOnDisk(PhotoType::EasterEgg, newPhoto, std::string(npKey), chapter));
}

// Takes the photo out of the stored index first and removes its picture second. If the program
// ends in between, a file is left that no index lists, which the clean-up in Init removes, and not
// an entry without a picture.
bool DeviceCacher::DeletePhoto(const PhotoPtr& p) {
    try {
        // Thrown only to reach the handler below, so a null photo is logged and answered with
        // false.
        if (!p) throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
        auto& photos = photoSavefile().photoes;
        auto it = std::find(photos.begin(), photos.end(), p);
        // A photo that is not in the index skips the write and goes straight to the removal of its
        // file.
        if (it != photos.end()) {
            // The position is taken before the erase, which makes the iterator invalid.
            const auto at = it - photos.begin();
            photos.erase(it);
            if (!SavePhotoData()) {
                // Puts the photo back where it was, so the index in memory matches the stored one
                // again and the order is unchanged.
                photos.insert(photos.begin() + at, p);
                throw std::runtime_error("the photo index could not be written, so the photo is kept");
            }
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("Try to delete photo not exist, e : ") + e.what());
        return false;
    }
    // No index lists the file any more: one that cannot be removed now goes at the next start.
    try {
        p->Delete();
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("DeletePhoto: ") + e.what() +
                                  "; the file is removed at the next start.");
    }
    // True means the photo is out of the index, even if its file could not be removed yet.
    return true;
}

// Deletes all entries that which picks, with a single index write. The function is asked twice
// about a photo, once for the index and once for the file, so it must give the same answer both
// times.
void DeviceCacher::DeleteEntries(bool (*which)(const PhotoPtr&)) {
    auto& photos = photoSavefile().photoes;
    // This copy serves two purposes: it restores the list if the write fails, and it still holds
    // the erased photos when their files are removed.
    const std::vector<PhotoPtr> before = photos;
    std::erase_if(photos, which);
    if (!SavePhotoData()) {
        photos = before;
        return;
    }
    for (const auto& p : before) {
        if (!which(p)) continue;
        // Caught for each photo, so one picture that cannot be removed does not keep the others
        // from going.
        try {
            p->Delete();
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning(std::string("DeletePhoto: ") + e.what() +
                                      "; the file is removed at the next start.");
        }
    }
}

void DeviceCacher::DeleteAllPhoto() {
    DeleteEntries([](const PhotoPtr&) { return true; });
}

void DeviceCacher::DeleteAllLandscape() {
    GetAllLandscape();  // warns when some landscape file is missing
    DeleteEntries([](const PhotoPtr& p) { return p->Type == PhotoType::Landscape; });
}

void DeviceCacher::DeleteAllEasterEgg() {
    DeleteEntries([](const PhotoPtr& p) { return p->Type == PhotoType::EasterEgg; });
}

}  // namespace Tarn::Common
