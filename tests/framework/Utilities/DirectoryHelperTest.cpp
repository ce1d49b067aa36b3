#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSystem.h"
#include "framework/Utilities/DirectoryHelper.h"
#include "tests/TempFolder.h"

using Basalt::DirectoryHelper;
using Engine::LogCapture;
using Engine::LogType;
namespace fs = std::filesystem;

class DirectoryHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        DirectoryHelper::SetDeviceRoot(m_device.Path().string());
        Engine::Application::SetIdentifier("com.example.tarn");
    }
    std::string Device(const std::string& p) const { return m_device.Path().string() + p; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }
    TarnTest::TempFolder m_data, m_device;
};

TEST_F(DirectoryHelperTest, EditorUsesTheEngineFolder) {
    Engine::Application::SetIsEditor(true);
    EXPECT_EQ(DirectoryHelper::PersistentDataPathInternal(), m_data.Path().string());
    EXPECT_EQ(DirectoryHelper::PersistentDataPathExternal(), std::nullopt);
    Engine::Application::SetIsEditor(false);
    Engine::Application::SetIsPlaying(false);
    EXPECT_EQ(DirectoryHelper::PersistentDataPathInternal(), m_data.Path().string());
}

TEST_F(DirectoryHelperTest, DeviceProbingSkipsMissingParentsAndCreatesTheLastLevel) {
    EXPECT_EQ(DirectoryHelper::PersistentDataPathInternal(), std::nullopt);
    fs::create_directories(Device("/data/data/com.example.tarn"));
    LogCapture log;
    EXPECT_EQ(DirectoryHelper::PersistentDataPathInternal(), Device("/data/data/com.example.tarn/files"));
    EXPECT_FALSE(fs::exists(Device("/storage")));  // the first candidate was passed over untouched
    EXPECT_TRUE(
        log.Contains(LogType::Log, "creating directory: " + Device("/data/data/com.example.tarn/files")));

    fs::create_directories(Device("/storage/emulated/0/Android/data/com.example.tarn"));
    EXPECT_EQ(DirectoryHelper::PersistentDataPathInternal(),
              Device("/storage/emulated/0/Android/data/com.example.tarn/files"));
    EXPECT_EQ(fs::directory_iterator(Device("/storage/emulated/0/Android/data/com.example.tarn/files")),
              fs::directory_iterator());  // the write test left nothing behind

    EXPECT_EQ(DirectoryHelper::PersistentDataPathExternal(),
              Device("/storage/sdcard0"));  // "storage" exists now
    fs::remove_all(Device("/storage"));
    fs::create_directories(Device("/mnt"));
    EXPECT_EQ(DirectoryHelper::PersistentDataPathExternal(), Device("/mnt/sdcard"));
}

TEST_F(DirectoryHelperTest, EmptyCandidateListSavesNothing) {
    DirectoryHelper::SetPersistentDataPaths({});
    LogCapture log;
    EXPECT_EQ(DirectoryHelper::PersistentDataPath(), std::nullopt);
    EXPECT_EQ(DirectoryHelper::GetPersistentFile("a.bin"), std::nullopt);
    EXPECT_FALSE(DirectoryHelper::SaveData("a.bin", Bytes("x")));
    EXPECT_TRUE(log.Contains(LogType::Warning, "couldn't save data to any persistent data path"));
}

TEST_F(DirectoryHelperTest, SavesIntoTheFirstCandidateAndRewritesAFoundFile) {
    EXPECT_EQ(DirectoryHelper::PersistentDataPath(), m_data.Path().string());
    EXPECT_EQ(DirectoryHelper::GetPersistentFile(""), std::nullopt);
    LogCapture log;
    EXPECT_TRUE(DirectoryHelper::SaveData("bundles/a.bin", Bytes("one")));
    EXPECT_TRUE(log.Contains(LogType::Log, "creating directory: " + (m_data.Path() / "bundles").string()));
    EXPECT_EQ(DirectoryHelper::GetPersistentFile("bundles/a.bin"),
              (m_data.Path() / "bundles/a.bin").string());
    EXPECT_TRUE(DirectoryHelper::SaveData("bundles/a.bin", Bytes("two")));
    EXPECT_EQ(Read(m_data.Path() / "bundles/a.bin"), "two");
}

TEST_F(DirectoryHelperTest, RefusesPathsThatLeaveTheFolder) {
    std::ofstream(m_data.Path().parent_path() / "outside.bin") << "keep";
    LogCapture log;
    for (const std::string bad : {"/tmp/x.bin", "../outside.bin", "a/../../outside.bin"}) {
        EXPECT_FALSE(DirectoryHelper::SaveData(bad, Bytes("evil"))) << bad;
        EXPECT_EQ(DirectoryHelper::GetPersistentFile(bad), std::nullopt) << bad;
        EXPECT_FALSE(DirectoryHelper::FileExists(m_data.Path().string(), bad)) << bad;
    }
    EXPECT_EQ(Read(m_data.Path().parent_path() / "outside.bin"), "keep");
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "refused relative path outside the data folder: ../outside.bin"));
    fs::remove(m_data.Path().parent_path() / "outside.bin");
}

TEST_F(DirectoryHelperTest, FailedRewriteKeepsTheOldFileAndTriesTheNextCandidate) {
    TarnTest::TempFolder second;
    DirectoryHelper::SetPersistentDataPaths({m_data.Path().string(), second.Path().string()});
    ASSERT_TRUE(DirectoryHelper::SaveData("save.bin", Bytes("old")));
    // Block the first folder's temporary file so that writing there fails.
    fs::create_directory(Engine::AtomicFile::TempPathFor(m_data.Path() / "save.bin"));
    LogCapture log;
    EXPECT_TRUE(DirectoryHelper::SaveData("save.bin", Bytes("new")));
    EXPECT_EQ(Read(m_data.Path() / "save.bin"), "old");  // never deleted
    EXPECT_EQ(Read(second.Path() / "save.bin"), "new");
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "couldn't save data to: " + (m_data.Path() / "save.bin").string()));
    EXPECT_GE(log.Count(LogType::Exception), 1u);
}

TEST_F(DirectoryHelperTest, WritableFoldersAndTheInternalFolder) {
    EXPECT_TRUE(DirectoryHelper::IsDirectoryWritable(m_data.Path().string()));
    EXPECT_FALSE(DirectoryHelper::IsDirectoryWritable((m_data.Path() / "missing").string()));
    EXPECT_EQ(DirectoryHelper::InternalDataPath(), fs::weakly_canonical(m_data.Path()).string());
}
