/*
 * Exercises a static key-value store that keeps typed entries in memory and writes them to a JSON
 * file only on Save. Each test gets its own temporary folder, set as the persistent data path
 * before anything is read. The store loads when it is first used after the path changes, so a test
 * can plant a file and then simply ask for a key. Reload drops the memory state and reads the file
 * again, which is how the tests see what really reached the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/TempFolder.h"

using namespace Engine;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // PlayerPrefs is static and outlives each test, so pointing it at a fresh folder is what keeps
    // one test's values out of the next.
    void SetUp() override { FileSystem::SetPersistentDataPath(m_folder.Path()); }
    std::filesystem::path File() const { return m_folder.Path() / std::string(PlayerPrefs::kFileName); }
    void WriteFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
    std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    TarnTest::TempFolder m_folder;
};

TEST_F(PlayerPrefsTest, TypedEntriesSurviveSaveAndReload) {
    PlayerPrefs::SetString("name", "資源管理 \"quoted\"");
    PlayerPrefs::SetInt("count", -7);
    PlayerPrefs::SetFloat("volume", 0.25f);
    // JSON has no number for infinity, so this value checks that floats outside its range still
    // survive the file.
    PlayerPrefs::SetFloat("weird", INFINITY);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "資源管理 \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("weird"), INFINITY);
    EXPECT_TRUE(PlayerPrefs::HasKey("count"));
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetString("s", "text");
    // A stored text is not converted when asked for as a number; the caller's default comes back
    // as if the key were missing.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAndDeletionsAreGoneAfterReload) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetInt("deleted", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 3);
    PlayerPrefs::DeleteKey("deleted");
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    // Neither the new key nor the deletion was saved, so the file still holds the earlier state
    // and "deleted" returns with its value 2.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("deleted"), 2);
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
}

TEST_F(PlayerPrefsTest, InterruptedWriteLeavesTheOldContents) {
    PlayerPrefs::SetString("progress", "chapter 2");
    ASSERT_TRUE(PlayerPrefs::Save());
    // What a crash in the middle of the next save leaves behind: a half-written temporary file.
    WriteFile(AtomicFile::TempPathFor(File()), "{\"progress\": {\"string\": \"chap");
    // The reload must read the real file and ignore the half-written one; the next save then has
    // to succeed although that leftover is in its way.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("progress"), "chapter 2");
    PlayerPrefs::SetString("progress", "chapter 3");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("progress"), "chapter 3");
}

TEST_F(PlayerPrefsTest, CorruptFileIsLoggedReadAsEmptyAndKeptAside) {
    WriteFile(File(), "{ not json");
    LogCapture log;
    // This is the first use of the store in the test, so it triggers the load that logs the error.
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(log.Contains(LogType::Error, "[PlayerPrefs] stored preferences unreadable, starting empty"));
    EXPECT_EQ(ReadFile(File()), "{ not json");  // reading never deletes it
    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // By the time a save has replaced the unreadable file, its old bytes must be found under this
    // name.
    EXPECT_EQ(ReadFile(m_folder.Path() / "PlayerPrefs.json.corrupt"), "{ not json");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, WrongShapedEntriesCountAsCorrupt) {
    // In turn: a list where an object belongs, an entry with no type inside, a fraction stored as
    // an int, and 99999999999, which is above the 32-bit maximum of 2147483647.
    for (const char* text :
         {"[1,2]", "{\"a\": 5}", "{\"a\": {\"int\": 1.5}}", "{\"a\": {\"int\": 99999999999}}"}) {
        WriteFile(File(), text);
        // A new capture for each text, so the count of one error belongs to this file alone.
        LogCapture log;
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
        EXPECT_EQ(log.Count(LogType::Error), 1u) << text;
    }
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderReadsThatFolder) {
    PlayerPrefs::SetInt("here", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    TarnTest::TempFolder other;
    FileSystem::SetPersistentDataPath(other.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));
    // Going back must read the first folder again; the value comes from the file saved there, as
    // the other folder had none.
    FileSystem::SetPersistentDataPath(m_folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
}
