// The photo index of the save store: easter-egg slots from the catalogue, landscape serials,
// counts, replacing and deleting, and photo files kept inside their folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/files/FileFaults.h"
#include "engine/files/FileWorker.h"
#include "engine/loop/World.h"
#include "engine/render/ImageConversion.h"
#include "engine/time/Clock.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Photo/PhotoPathHelper.h"
#include "game/Utilities/TextureIOHelper.h"
#include "tests/game/Common/DeviceCacher/SaveFixture.h"

namespace fs = std::filesystem;
using Tarn::Common::Chapter;
using Tarn::Common::DeviceCacher;
using Tarn::Common::FlowData;
using Tarn::PhotographySystem::Photo;
using Tarn::PhotographySystem::PhotoData;
using Tarn::PhotographySystem::PhotoType;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The width of the PNG picture in a file, 0 when it is not one.
int PictureWidth(const fs::path& p) {
    std::string bytes = ReadAll(p);
    Engine::Texture2D texture(1, 1);
    if (!Engine::ImageConversion::LoadImage(texture, reinterpret_cast<const uint8_t*>(bytes.data()),
                                            bytes.size()))
        return 0;
    return texture.width();
}

// Settings with a photo catalogue of three easter eggs and room for three landscapes.
class PhotoIndexTest : public TarnTest::SaveFixture {
protected:
    PhotoIndexTest() {
        const std::map<std::string, std::string> assets = {
            {"Settings/Game/GameSetting.asset",
             R"({"$type": "GameSetting", "Debugger": {"$ref": "Debugger"}})"},
            {"Debugger", R"({"$type": "DebuggerSetting", "Mode": "Production"})"},
            {"Settings/BranchSetting.asset",
             R"({"$type": "BranchSetting", "Infos": [{"Branch": "Production", "Path": "Production"}]})"},
            {"Production", R"({"$type": "BranchInfo", "Photo": {"$ref": "Photo"}})"},
            {"Photo", R"({"$type": "PhotoSetting", "landscapeCapacity": 3, "Groups": [
                 {"Group": "Ch1", "Infos": [{"Target": "Window", "NP": "NPO/Ch1/Window", "Chapter": "Ch1"},
                                            {"Target": "Clock", "NP": "NPO/Ch1/Clock", "Chapter": "Ch1"}]},
                 {"Group": "Ch2", "Infos": [{"Target": "Boat", "NP": "NPO/Ch2/Boat", "Chapter": "Ch2"}]}]})"},
        };
        std::string catalog = R"({"assets": [)";
        int n = 0;
        for (const auto& [address, json] : assets) {
            std::string path = "a" + std::to_string(n++) + ".json";
            std::ofstream(m_pack.Path() / path) << json;
            catalog += (n > 1 ? "," : "") + std::string(R"({"address": ")") + address + R"(", "path": ")" +
                       path + R"("})";
        }
        std::ofstream(m_pack.Path() / "catalog.json") << catalog << "]}";
        EXPECT_TRUE(Engine::ContentPack::Mount(m_pack.Path().string()));
        Engine::Clock::SetUtcNow(Engine::DateTime(2024, 5, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc));
    }
    ~PhotoIndexTest() override {
        Engine::FileFaults::Clear();
        Engine::Clock::UseSystemTime();
        Engine::ContentPack::Unmount();
    }

    void Start(Chapter chapter, Env env = Env::Release) {
        DeviceCacher::Init(Branch::Production, env, true);
        DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(chapter), true);
    }
    fs::path PhotoFile(const std::string& name) const { return m_temp.Path() / "Photo" / (name + ".png"); }
    std::vector<std::string> Keys(const std::vector<DeviceCacher::PhotoPtr>& photos) const {
        std::vector<std::string> keys;
        for (const auto& p : photos) keys.push_back(p->key());
        return keys;
    }

    TarnTest::TempFolder m_pack;
    Engine::Texture2D m_picture{4, 2};
    Engine::Texture2D m_otherPicture{8, 2};
};

}  // namespace

namespace {

// What loading a photo's picture gave: the picture, or the missing-file message.
struct Loaded {
    std::shared_ptr<Engine::Texture2D> texture;
    std::string missing;
};

Loaded LoadOf(Photo& photo) {
    auto task = photo.Load();
    EXPECT_TRUE(task.IsCompleted());
    try {
        return {task.GetResult(), ""};
    } catch (const Engine::FileNotFoundException& e) {
        return {nullptr, e.what()};
    }
}

// One record as the index stores it.
std::string StoredRecord(int type, const std::string& key, const std::string& name,
                         const std::string& chapter, const std::string& np, const std::string& timestamp) {
    return R"({"Type":)" + std::to_string(type) + R"(,"m_key":")" + key +
           R"(","photoDataLinkage":{"photoName":")" + name +
           R"(","texture":{"instanceID":0}},"gameMeta":{"sceneName":"","chapter":")" + chapter +
           R"(","npKey":")" + np + R"("},"miscMeta":{"timestamp":")" + timestamp +
           R"(","gameVersion":"","platform":"LinuxPlayer"}})";
}

}  // namespace

TEST_F(PhotoIndexTest, FreshIndexHasOneEmptySlotPerCatalogueRowWrittenWithTheFirstChange) {
    Start(Chapter::Ch1);
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);
    EXPECT_EQ(DeviceCacher::GetEasterEggCount(), 0);
    EXPECT_TRUE(DeviceCacher::GetAllExistEasterEggs().empty());
    EXPECT_EQ(DeviceCacher::GetLandscapeCapacity(), 3);
    EXPECT_FALSE(StoredJson("Production_Release_PhotoData"));

    EXPECT_EQ(DeviceCacher::GetNextLandscapeSerialNumber(), 0);
    auto stored = StoredJson("Production_Release_PhotoData");
    ASSERT_TRUE(stored);
    // Slots in catalogue order; the stored form keeps the members in declared order, the kind
    // as a number, unset texts as "", and an empty texture reference.
    const std::string slot =
        R"({"Type":10,"m_key":"Photo/Ch1/Window","photoDataLinkage":{"photoName":"","texture":{"instanceID":0}},)"
        R"("gameMeta":{"sceneName":"","chapter":"Ch1","npKey":"NPO/Ch1/Window"},)"
        R"("miscMeta":{"timestamp":"1714564800","gameVersion":"","platform":"LinuxPlayer"}})";
    EXPECT_EQ(stored->substr(0, 12 + slot.size()), R"({"photoes":[)" + slot);
    EXPECT_NE(stored->find(R"("m_key":"Photo/Ch1/Clock")"), std::string::npos);
    EXPECT_NE(stored->find(R"("m_key":"Photo/Ch2/Boat")"), std::string::npos);
    EXPECT_TRUE(stored->ends_with(R"(}],"lastLandscapeSerialNumber":1})"));
}

TEST_F(PhotoIndexTest, LandscapeSerialsOnlyGrow) {
    Start(Chapter::Ch2);
    for (int i = 0; i < 3; ++i) DeviceCacher::SaveLandscape(&m_picture);
    auto landscapes = DeviceCacher::GetAllLandscape();
    EXPECT_EQ(Keys(landscapes), (std::vector<std::string>{"photo/landscape/Ch2/0", "photo/landscape/Ch2/1",
                                                          "photo/landscape/Ch2/2"}));
    DeviceCacher::FinishPhotoWrites();
    EXPECT_EQ(PictureWidth(PhotoFile("photo_landscape_Ch2_1")), 4);
    EXPECT_TRUE(DeviceCacher::IsLandscapeFull());

    EXPECT_TRUE(DeviceCacher::DeletePhoto(landscapes[1]));
    EXPECT_FALSE(fs::exists(PhotoFile("photo_landscape_Ch2_1")));
    EXPECT_FALSE(DeviceCacher::IsLandscapeFull());
    DeviceCacher::SaveLandscape(&m_picture);
    EXPECT_EQ(Keys(DeviceCacher::GetAllLandscape()).back(), "photo/landscape/Ch2/3");

    // After a restart the index reads back whole, files found again.
    Restart();
    Start(Chapter::Ch2);
    EXPECT_EQ(Keys(DeviceCacher::GetAllLandscape()),
              (std::vector<std::string>{"photo/landscape/Ch2/0", "photo/landscape/Ch2/2",
                                        "photo/landscape/Ch2/3"}));
    EXPECT_EQ(DeviceCacher::GetAllLandscape()[0]->photoDataLinkage->photoName, "photo_landscape_Ch2_0");
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);
    EXPECT_EQ(DeviceCacher::GetNextLandscapeSerialNumber(), 4);
}

TEST_F(PhotoIndexTest, MissingFilesLeaveCountsAndWarnOnLandscapeLists) {
    Start(Chapter::Ch1);
    for (int i = 0; i < 3; ++i) DeviceCacher::SaveLandscape(&m_picture);
    ASSERT_TRUE(DeviceCacher::IsLandscapeFull());
    DeviceCacher::FinishPhotoWrites();
    fs::remove(PhotoFile("photo_landscape_Ch1_0"));

    Engine::LogCapture log;
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 2);
    EXPECT_FALSE(DeviceCacher::IsLandscapeFull());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(DeviceCacher::GetAllLandscape().size(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"There are some landscape photo not exist, please check"});

    // Bulk delete: files gone, every landscape entry gone, serial kept.
    DeviceCacher::DeleteAllLandscape();
    EXPECT_FALSE(fs::exists(PhotoFile("photo_landscape_Ch1_2")));
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);
    DeviceCacher::SaveLandscape(&m_picture);
    EXPECT_EQ(Keys(DeviceCacher::GetAllLandscape()), std::vector<std::string>{"photo/landscape/Ch1/3"});
}

TEST_F(PhotoIndexTest, EasterEggFillsItsSlotAndIsReplacedInPlace) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch1/Clock");
    auto eggs = DeviceCacher::GetAllExistEasterEggs();
    ASSERT_EQ(eggs.size(), 1u);
    EXPECT_EQ(eggs[0]->key(), "Photo/Ch1/Clock");
    EXPECT_EQ(eggs[0]->photoDataLinkage->photoName, "Photo_Ch1_Clock");
    DeviceCacher::FinishPhotoWrites();
    EXPECT_EQ(PictureWidth(PhotoFile("Photo_Ch1_Clock")), 4);
    // Filling a seeded slot is a replacement too.
    EXPECT_TRUE(eggs[0]->IsDirty());
    eggs[0]->SetIsDirty(false);
    EXPECT_EQ(DeviceCacher::GetEasterEggCount(), 1);
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);

    DeviceCacher::SaveEasterEgg(&m_otherPicture, "NPO/Ch1/Clock");
    auto again = DeviceCacher::GetAllExistEasterEggs();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], eggs[0]);
    EXPECT_TRUE(again[0]->IsDirty());
    DeviceCacher::FinishPhotoWrites();
    EXPECT_EQ(PictureWidth(PhotoFile("Photo_Ch1_Clock")), 8);
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);
    EXPECT_EQ(StoredJson("Production_Release_PhotoData")->find("Dirty"), std::string::npos);

    // A point without a catalogue row keeps nothing.
    Engine::LogCapture log;
    DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch1/Nothing");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);

    Restart();
    Start(Chapter::Ch1);
    ASSERT_EQ(DeviceCacher::GetEasterEggCount(), 1);
    EXPECT_FALSE(DeviceCacher::GetAllExistEasterEggs()[0]->IsDirty());

    DeviceCacher::DeleteAllEasterEgg();
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 0);
    EXPECT_FALSE(fs::exists(PhotoFile("Photo_Ch1_Clock")));
}

TEST_F(PhotoIndexTest, DeletingNothingWarnsAndFails) {
    Start(Chapter::Ch1);
    Engine::LogCapture log;
    EXPECT_FALSE(DeviceCacher::DeletePhoto(nullptr));
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning)[0].rfind("Try to delete photo not exist, e : ", 0), 0u);
}

TEST_F(PhotoIndexTest, StoredFileNamesThatLeaveThePhotoFolderAreIgnored) {
    // A file outside the photo folder that a damaged or edited save points at.
    std::ofstream(m_temp.Path() / "outside.png") << "keep";
    fs::create_directories(m_temp.Path() / "Photo");
    PhotoData edited;
    for (const char* name : {"../outside", "..", "sub\\..\\..\\outside", "/outside"}) {
        auto p = std::make_shared<Photo>();
        p->Type = PhotoType::Landscape;
        p->SetFileName(name);
        edited.photoes.push_back(p);
    }
    Tarn::Common::DeviceRecordHelper::SavePhotoData(Branch::Production, Env::Release, edited);
    Restart();

    Start(Chapter::Ch1);
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 0);
    // Loads and writes through such a name are refused: nothing outside is read or replaced.
    const auto stored = Tarn::Common::DeviceRecordHelper::GetPhotoData(Branch::Production, Env::Release);
    for (const auto& p : stored->photoes) {
        Engine::LogCapture log;
        EXPECT_EQ(LoadOf(*p).missing, "Exception: Target photo path doesn't exist")
            << p->photoDataLinkage->photoName;
        EXPECT_TRUE(p->Save(&m_picture).IsFaulted());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "refused"));
    }
    DeviceCacher::DeleteAllPhoto();
    EXPECT_EQ(ReadAll(m_temp.Path() / "outside.png"), "keep");

    using namespace Tarn::PhotographySystem::PhotoPathHelper;
    EXPECT_EQ(PhotoNameOf("photo/landscape/Ch2/0"), "photo_landscape_Ch2_0");
    for (const char* key : {"photo/../x", "/photo/x", "photo//x", "photo\\x", "photo/x/"})
        EXPECT_FALSE(PhotoNameOf(key)) << key;
}

TEST_F(PhotoIndexTest, EachEnvironmentHasItsOwnIndex) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch2/Boat");
    Restart();

    Start(Chapter::Ch1, Env::Test);
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 0);
    EXPECT_EQ(DeviceCacher::GetEasterEggCount(), 0);
    EXPECT_EQ(DeviceCacher::GetEasterEggCapacity(), 3);
    EXPECT_EQ(DeviceCacher::GetNextLandscapeSerialNumber(), 0);
    EXPECT_TRUE(StoredJson("Production_Test_PhotoData", Branch::Production, Env::Test));
    EXPECT_FALSE(StoredJson("Production_Test_PhotoData"));

    Restart();
    Start(Chapter::Ch1);
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 1);
    EXPECT_EQ(DeviceCacher::GetEasterEggCount(), 1);
}

namespace {
// The picture files in the photo folder.
std::vector<std::string> PhotoFiles(const fs::path& root) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root / "Photo", ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST_F(PhotoIndexTest, FailedStepsLeaveTheIndexAndTheFilesInStep) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    DeviceCacher::SaveLandscape(&m_picture);
    DeviceCacher::FinishPhotoWrites();
    auto photos = DeviceCacher::GetAllLandscape();
    ASSERT_EQ(photos.size(), 2u);

    // The index cannot be written: the photo stays, listed and on disk.
    Engine::FileBasedPrefs::SetWriter([](const fs::path&, std::string_view, std::string* error) {
        *error = "disk full";
        return false;
    });
    {
        Engine::LogCapture log;
        EXPECT_FALSE(DeviceCacher::DeletePhoto(photos[0]));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "the photo index could not be written"));
    }
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 2);
    EXPECT_TRUE(fs::exists(PhotoFile("photo_landscape_Ch1_0")));
    Engine::FileBasedPrefs::SetWriter(nullptr);

    // The file cannot be removed: the entry is gone for good and the warning says why; the
    // file goes at the next start.
    Engine::FileFaults::SetRemoveFailure([](const fs::path&) { return EBUSY; });
    {
        Engine::LogCapture log;
        EXPECT_TRUE(DeviceCacher::DeletePhoto(photos[0]));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, std::strerror(EBUSY)));
        EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "not exist"));
    }
    Engine::FileFaults::Clear();
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 1);

    // A picture that cannot be written is not listed.
    fs::create_directories(PhotoFile("photo_landscape_Ch1_2").string() + ".tmp");
    {
        Engine::LogCapture log;
        DeviceCacher::SaveLandscape(&m_picture);
        DeviceCacher::FinishPhotoWrites();
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the photo is not kept"));
    }
    fs::remove(PhotoFile("photo_landscape_Ch1_2").string() + ".tmp");
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 1);

    Restart();
    Start(Chapter::Ch1);
    EXPECT_EQ(Keys(DeviceCacher::GetAllLandscape()), std::vector<std::string>{"photo/landscape/Ch1/1"});
    EXPECT_EQ(PhotoFiles(m_temp.Path()), std::vector<std::string>{"photo_landscape_Ch1_1.png"});
}

TEST_F(PhotoIndexTest, StartUpRemovesOnlyPictureFilesNoIndexLists) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    Restart();
    Start(Chapter::Ch1, Env::Test);
    DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch1/Clock");
    Restart();
    for (const char* orphan : {"photo_landscape_Ch1_7.png", "photo_landscape_Ch1_8.png.tmp"})
        std::ofstream(m_temp.Path() / "Photo" / orphan) << "left by a kill";
    std::ofstream(m_temp.Path() / "Photo" / "notes.txt") << "not a picture";

    // While some index cannot be read, any file may be one of its pictures: nothing is removed.
    const fs::path testSave = SaveFile(Branch::Production, Env::Test);
    const std::string intact = ReadAll(testSave);
    Engine::FileFaults::SetOpenFailure([&](const fs::path& p) { return p == testSave ? EIO : 0; });
    Start(Chapter::Ch1);
    EXPECT_EQ(PhotoFiles(m_temp.Path()).size(), 5u);
    Engine::FileFaults::Clear();
    Restart();
    EXPECT_EQ(ReadAll(testSave), intact);

    Start(Chapter::Ch1);
    EXPECT_EQ(PhotoFiles(m_temp.Path()),
              (std::vector<std::string>{"Photo_Ch1_Clock.png", "notes.txt", "photo_landscape_Ch1_0.png"}));
}

// A writer killed at each write point in turn, while taking and deleting photos: after the
// next start every listed photo has its file and no file is unlisted.
TEST_F(PhotoIndexTest, KillAtEveryWritePointLeavesNoEntryWithoutFileAndNoFileWithoutEntry) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    Restart();
    const fs::path save = SaveFile();
    const std::string original = ReadAll(save);
    const std::string originalPicture = ReadAll(PhotoFile("photo_landscape_Ch1_0"));

    bool finished = false;
    for (long point = 1; !finished && point < 300; ++point) {
        fs::remove_all(m_temp.Path() / "Photo");
        fs::create_directories(m_temp.Path() / "Photo");
        std::ofstream(save, std::ios::binary | std::ios::trunc) << original;
        std::ofstream(PhotoFile("photo_landscape_Ch1_0"), std::ios::binary) << originalPicture;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Start(Chapter::Ch1);
            Engine::FileFaults::ExitAtWritePoint(point);
            DeviceCacher::SaveLandscape(&m_picture);
            DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch2/Boat");
            DeviceCacher::DeletePhoto(DeviceCacher::GetAllLandscape().front());
            DeviceCacher::FinishPhotoWrites();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 0;

        Restart();
        Engine::LogCapture log;
        Start(Chapter::Ch1);
        std::vector<std::string> expected;
        for (const auto& p : DeviceCacher::GetAllLandscape())
            expected.push_back(p->photoDataLinkage->photoName + ".png");
        for (const auto& p : DeviceCacher::GetAllExistEasterEggs())
            expected.push_back(p->photoDataLinkage->photoName + ".png");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(PhotoFiles(m_temp.Path()), expected) << "killed at write point " << point;
        EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "not exist"))
            << "killed at write point " << point;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "killed at write point " << point;
        Restart();
    }
    EXPECT_TRUE(finished);
}

TEST_F(PhotoIndexTest, IndexReadBackGivesEqualRecordsAndTheExactStoredForm) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    Engine::Clock::SetUtcNow(Engine::DateTime(2024, 5, 1, 13, 0, 0, 0, Engine::DateTimeKind::Utc));
    DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch1/Clock");
    DeviceCacher::FinishPhotoWrites();

    const std::string stored = *StoredJson("Production_Release_PhotoData");
    EXPECT_EQ(
        stored,
        R"({"photoes":[)" + StoredRecord(10, "Photo/Ch1/Window", "", "Ch1", "NPO/Ch1/Window", "1714564800") +
            "," +
            StoredRecord(10, "Photo/Ch1/Clock", "Photo_Ch1_Clock", "Ch1", "NPO/Ch1/Clock", "1714568400") +
            "," + StoredRecord(10, "Photo/Ch2/Boat", "", "Ch2", "NPO/Ch2/Boat", "1714564800") + "," +
            StoredRecord(20, "photo/landscape/Ch1/0", "photo_landscape_Ch1_0", "Ch1", "", "1714564800") +
            R"(],"lastLandscapeSerialNumber":1})");

    // Whatever a stored texture reference holds is read over, and written back empty.
    const auto before = Tarn::Common::DeviceRecordHelper::GetPhotoData(Branch::Production, Env::Release);
    std::string withReference = stored;
    withReference.replace(withReference.find(R"({"instanceID":0})"), 16, R"({"instanceID":4242})");
    Tarn::Common::DeviceRecordHelper::GetStore(Branch::Production, Env::Release)
        .SetString("Production_Release_PhotoData", Engine::Base64::Encode(withReference));
    Restart();
    const auto after = Tarn::Common::DeviceRecordHelper::GetPhotoData(Branch::Production, Env::Release);
    ASSERT_EQ(after->photoes.size(), before->photoes.size());
    for (size_t i = 0; i < after->photoes.size(); ++i) {
        const Photo& a = *after->photoes[i];
        const Photo& b = *before->photoes[i];
        EXPECT_EQ(a.Type, b.Type);
        EXPECT_EQ(a.key(), b.key());
        EXPECT_EQ(a.photoDataLinkage->photoName, b.photoDataLinkage->photoName);
        EXPECT_EQ(std::tie(a.gameMeta.sceneName, a.gameMeta.chapter, a.gameMeta.npKey),
                  std::tie(b.gameMeta.sceneName, b.gameMeta.chapter, b.gameMeta.npKey));
        EXPECT_EQ(std::tie(a.miscMeta.timestamp, a.miscMeta.gameVersion, a.miscMeta.platform),
                  std::tie(b.miscMeta.timestamp, b.miscMeta.gameVersion, b.miscMeta.platform));
    }
    Tarn::Common::DeviceRecordHelper::SavePhotoData(Branch::Production, Env::Release, *after);
    EXPECT_EQ(*StoredJson("Production_Release_PhotoData"), stored);

    // The records' pictures load without further set-up.
    EXPECT_FALSE(after->photoes[0]->IsExist());
    EXPECT_EQ(LoadOf(*after->photoes[0]).missing, "Exception: Target photo path doesn't exist");
    for (size_t i : {1u, 3u}) {
        ASSERT_TRUE(after->photoes[i]->IsExist());
        Loaded loaded = LoadOf(*after->photoes[i]);
        ASSERT_TRUE(loaded.texture);
        EXPECT_EQ(std::pair(loaded.texture->width(), loaded.texture->height()),
                  std::pair(m_picture.width(), m_picture.height()));
    }
}

TEST_F(PhotoIndexTest, PictureFilesLoadAtTheirSizeAndBadFilesLoadAsNone) {
    namespace IO = Tarn::Utilities::TextureIOHelper;
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    DeviceCacher::FinishPhotoWrites();
    auto photo = DeviceCacher::GetAllLandscape().at(0);
    for (int x = 0; x < m_picture.width(); ++x) m_picture.SetPixel(x, 1, Engine::Color(1, 0, 0, 1));

    // A replacement whose write fails keeps the previous picture.
    fs::create_directories(PhotoFile("photo_landscape_Ch1_0").string() + ".tmp");
    {
        Engine::LogCapture log;
        photo->ReplacePhoto(&m_otherPicture, "", "Ch1");
        IO::WaitForPictureWrites();
        Engine::World::Get().Tick();  // the failure is told on the frame loop
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to save"));
    }
    fs::remove(PhotoFile("photo_landscape_Ch1_0").string() + ".tmp");
    Loaded kept = LoadOf(*photo);
    ASSERT_TRUE(kept.texture);
    EXPECT_EQ(kept.texture->width(), 4);
    EXPECT_EQ(kept.texture->height(), 2);
    photo->ReplacePhoto(&m_picture, "", "Ch1");
    Loaded replaced = LoadOf(*photo);
    ASSERT_TRUE(replaced.texture);
    EXPECT_EQ(replaced.texture->GetPixels32(), m_picture.GetPixels32());
    IO::WaitForPictureWrites();

    // A render target is written as a copy of its pixels.
    auto target = std::make_shared<Engine::RenderTexture>(6, 3);
    const std::string targetFile = (m_temp.Path() / "Photo" / "target.png").string();
    ASSERT_TRUE(IO::SaveRenTex2DPNG(target, targetFile));
    auto read = IO::LoadTex2D(targetFile);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::pair(read->width(), read->height()), std::pair(6, 3));
    EXPECT_EQ(IO::LoadTex2DAsync(targetFile).GetResult()->width(), 6);

    // A file that is no picture loads as none after the error line.
    const std::string path = PhotoFile("photo_landscape_Ch1_0").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture";
    Engine::LogCapture log;
    EXPECT_TRUE(photo->IsExist());
    EXPECT_EQ(LoadOf(*photo).texture, nullptr);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Error)[0].rfind(
                  "Failed to load texture from " + path + ": not a PNG", 0),
              0u);
}

namespace {
// Holds the file worker until released, so that a picture queued meanwhile stays on its way.
struct HeldWorker {
    std::promise<void> gate;
    HeldWorker() {
        Engine::FileWorker::Post([wait = gate.get_future().share()] { wait.wait(); });
    }
    void Release() { gate.set_value(); }
};
}  // namespace

// A picture read ahead on the file worker loads as its file does, whether the worker has read it,
// has not started it, or was overtaken by a write; a bad file loads as none after the same line.
TEST_F(PhotoIndexTest, PicturesReadAheadLoadAsTheirFilesDo) {
    namespace IO = Tarn::Utilities::TextureIOHelper;
    Start(Chapter::Ch1);
    for (int x = 0; x < m_picture.width(); ++x) m_picture.SetPixel(x, 1, Engine::Color(1, 0.5f, 0, 1));
    DeviceCacher::SaveLandscape(&m_picture);
    DeviceCacher::FinishPhotoWrites();
    auto photo = DeviceCacher::GetAllLandscape().at(0);
    const std::string path = PhotoFile("photo_landscape_Ch1_0").string();
    const auto pixels = m_picture.GetPixels32();

    photo->Prefetch();  // read by the worker before the load
    IO::WaitForPictureWrites();
    EXPECT_EQ(IO::PrefetchedTex2DCount(), 1u);
    Loaded read = LoadOf(*photo);
    ASSERT_TRUE(read.texture);
    EXPECT_EQ(read.texture->GetPixels32(), pixels);
    EXPECT_EQ(IO::PrefetchedTex2DCount(), 0u);
    {
        HeldWorker held;  // the worker has not started the read when the load comes
        photo->Prefetch();
        Loaded here = LoadOf(*photo);
        ASSERT_TRUE(here.texture);
        EXPECT_EQ(here.texture->GetPixels32(), pixels);
        held.Release();
    }
    IO::WaitForPictureWrites();
    photo->Prefetch();  // a new picture of the same file drops what was read ahead
    IO::WaitForPictureWrites();
    photo->ReplacePhoto(&m_otherPicture, "", "Ch1");
    EXPECT_EQ(IO::PrefetchedTex2DCount(), 0u);
    IO::WaitForPictureWrites();
    Engine::World::Get().Tick();
    Loaded replaced = LoadOf(*photo);
    ASSERT_TRUE(replaced.texture);
    EXPECT_EQ(replaced.texture->width(), m_otherPicture.width());

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture";
    photo->Prefetch();
    IO::WaitForPictureWrites();
    Engine::LogCapture log;
    EXPECT_EQ(LoadOf(*photo).texture, nullptr);
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Error)[0].rfind(
                  "Failed to load texture from " + path + ": not a PNG", 0),
              0u);
    photo->Prefetch();  // an album closing lets go of what it never showed
    IO::DropPrefetchedTex2D();
    EXPECT_EQ(IO::PrefetchedTex2DCount(), 0u);
    IO::WaitForPictureWrites();
}

// The picture is encoded and written off the frame loop: the photo counts and loads at once, the
// stored index lists it once its file is written, told on the frame after.
TEST_F(PhotoIndexTest, APhotoCountsAtOnceAndIsListedOnceItsPictureIsWritten) {
    auto StoredIndexLists = [](const std::string& photoName) {
        const auto stored = StoredJson("Production_Release_PhotoData");
        return stored && stored->find("\"" + photoName + "\"") != std::string::npos;
    };
    Start(Chapter::Ch1);
    for (int x = 0; x < m_picture.width(); ++x) m_picture.SetPixel(x, 0, Engine::Color(0, 1, 0, 1));
    HeldWorker held;
    DeviceCacher::SaveLandscape(&m_picture);
    const auto photo = DeviceCacher::GetAllLandscape().at(0);
    EXPECT_TRUE(photo->IsExist());
    EXPECT_TRUE(photo->IsWriting());
    EXPECT_EQ(DeviceCacher::GetLandscapeCount(), 1);
    EXPECT_FALSE(fs::exists(PhotoFile("photo_landscape_Ch1_0")));
    EXPECT_FALSE(StoredIndexLists("photo_landscape_Ch1_0"));
    Loaded onItsWay = LoadOf(*photo);
    ASSERT_TRUE(onItsWay.texture);
    EXPECT_EQ(onItsWay.texture->GetPixels32(), m_picture.GetPixels32());
    // What the game drew on meanwhile is not in the photo.
    m_picture.SetPixel(0, 1, Engine::Color(1, 0, 0, 1));
    const auto taken = onItsWay.texture->GetPixels32();

    held.Release();
    Tarn::Utilities::TextureIOHelper::WaitForPictureWrites();
    EXPECT_TRUE(fs::exists(PhotoFile("photo_landscape_Ch1_0")));
    EXPECT_FALSE(StoredIndexLists("photo_landscape_Ch1_0"));
    Engine::World::Get().Tick();
    EXPECT_TRUE(StoredIndexLists("photo_landscape_Ch1_0"));
    EXPECT_FALSE(photo->IsWriting());
    Loaded fromFile = LoadOf(*photo);
    ASSERT_TRUE(fromFile.texture);
    EXPECT_EQ(fromFile.texture->GetPixels32(), taken);

    // Deleted while its picture is on its way: the write lands first, then both go, quietly.
    HeldWorker again;
    DeviceCacher::SaveLandscape(&m_picture);
    const auto second = DeviceCacher::GetAllLandscape().at(1);
    again.Release();
    Engine::LogCapture log;
    EXPECT_TRUE(DeviceCacher::DeletePhoto(second));
    DeviceCacher::FinishPhotoWrites();
    EXPECT_FALSE(fs::exists(PhotoFile("photo_landscape_Ch1_1")));
    EXPECT_EQ(Keys(DeviceCacher::GetAllLandscape()), std::vector<std::string>{"photo/landscape/Ch1/0"});
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

// A written picture lets its copy of the pixels go once the loop is told (each photo taken used to
// hold a screen's worth for the rest of the run); a failed one too, its task faulted.
// A record saved after a photo is never on disk ahead of it: the picture is written and listed
// before the record, so a sudden end right after the save keeps the photo the record counts.
TEST_F(PhotoIndexTest, ARecordSavedAfterAPhotoFindsItWrittenAndListed) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(Chapter::Ch1, 2), true);
    // No frame has run since the shot: the save itself waited for the picture.
    EXPECT_TRUE(fs::exists(PhotoFile("photo_landscape_Ch1_0")));
    const auto stored = StoredJson("Production_Release_PhotoData");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("\"photo_landscape_Ch1_0\""), std::string::npos) << *stored;
    EXPECT_FALSE(DeviceCacher::GetAllLandscape().at(0)->IsWriting());
}

TEST_F(PhotoIndexTest, AWrittenPictureLetsItsPixelsGo) {
    namespace IO = Tarn::Utilities::TextureIOHelper;
    const fs::path folder = m_temp.Path() / "Photo";
    fs::create_directories(folder / "blocked.png.tmp");  // the temporary file cannot be made
    for (const auto& [name, written] : {std::pair{"kept.png", true}, std::pair{"blocked.png", false}}) {
        SCOPED_TRACE(name);
        auto write = IO::QueueTex2DPNG(&m_picture, (folder / name).string());
        ASSERT_TRUE(write);
        EXPECT_EQ(write->pixels.width(), m_picture.width()) << "kept while on its way";
        Engine::LogCapture log;
        Engine::Task<void> told = IO::AwaitPictureWrite(write);
        IO::WaitForPictureWrites();
        Engine::World::Get().Tick();
        ASSERT_TRUE(told.IsCompleted());
        EXPECT_EQ(write->pixels.width(), 0);
        EXPECT_EQ(fs::is_regular_file(folder / name), written);
        if (written) {
            EXPECT_NO_THROW(told.GetResult());
        } else {
            EXPECT_THROW(told.GetResult(), std::runtime_error);
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed to save"));
        }
    }
}

// The game ends while a picture is still being written (killed, or quitting without its quit
// handler): the next start reads an index without it and finds no stray file.
TEST_F(PhotoIndexTest, AnEndWhileAPictureIsWrittenLeavesAReadableIndexWithoutIt) {
    Start(Chapter::Ch1);
    DeviceCacher::SaveLandscape(&m_picture);
    Restart();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Start(Chapter::Ch1);
        HeldWorker held;  // never released: the process ends with the picture on its way
        DeviceCacher::SaveLandscape(&m_picture);
        DeviceCacher::SaveEasterEgg(&m_picture, "NPO/Ch1/Clock");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    Engine::LogCapture log;
    Start(Chapter::Ch1);
    EXPECT_EQ(Keys(DeviceCacher::GetAllLandscape()), std::vector<std::string>{"photo/landscape/Ch1/0"});
    EXPECT_EQ(DeviceCacher::GetEasterEggCount(), 0);
    EXPECT_EQ(PhotoFiles(m_temp.Path()), std::vector<std::string>{"photo_landscape_Ch1_0.png"});
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "not exist"));
    // The serial taken by the lost photo stays taken.
    EXPECT_EQ(DeviceCacher::GetNextLandscapeSerialNumber(), 2);
}
