#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "tests/TempFolder.h"

namespace fs = std::filesystem;
using Engine::FileBasedPrefs;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileBasedPrefsTest : public ::testing::Test {
protected:
    ~FileBasedPrefsTest() override { FileBasedPrefs::SetWriter(nullptr); }
    FileBasedPrefs::Settings Settings(bool scramble = true) {
        return {m_temp.Path() / "Record" / "Production", "TARN_Record_Production_Release", true, scramble};
    }
    TarnTest::TempFolder m_temp;
};

}  // namespace

TEST_F(FileBasedPrefsTest, EveryWriteSavesTheWholeFileAndAReopenReadsIt) {
    {
        FileBasedPrefs prefs(Settings());
        EXPECT_FALSE(prefs.HasKey("DeviceData"));
        prefs.SetString("DeviceData", "eyJ9");
        prefs.SetInt("MazeA_Count", 3);
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
    }
    const fs::path file = Settings().folder / "TARN_Record_Production_Release";
    ASSERT_TRUE(fs::exists(file));
    // Scrambled: the stored text does not appear as it is.
    EXPECT_EQ(ReadAll(file).find("DeviceData"), std::string::npos);

    FileBasedPrefs again(Settings());
    EXPECT_EQ(again.GetString("DeviceData"), "eyJ9");
    EXPECT_EQ(again.GetInt("MazeA_Count"), 3);
    EXPECT_FALSE(again.HasKey("Gone"));
    // A value of the other kind reads as nothing.
    EXPECT_FALSE(again.GetInt("DeviceData"));
    EXPECT_FALSE(again.GetString("MazeA_Count"));

    // A file written plain stays readable by a scrambling store, and the other way round.
    {
        FileBasedPrefs plain(Settings(false));
        plain.SetInt("MazeA_Count", 4);
    }
    EXPECT_NE(ReadAll(file).find("MazeA_Count"), std::string::npos);
    EXPECT_EQ(FileBasedPrefs(Settings()).GetInt("MazeA_Count"), 4);
}

TEST_F(FileBasedPrefsTest, UnreadableFileIsKeptAsideLoggedOnceAndReadAsEmpty) {
    const std::string damaged[] = {
        "TARNPREFS 1 P\ns10:DeviceData12:eyJ",  // truncated
        std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18),
        "TARNPREFS 1 P\ni11:MazeA_Count3:abc\n",  // a text where a number belongs
    };
    for (const auto& bytes : damaged) {
        fs::create_directories(Settings().folder);
        const fs::path file = Settings().folder / "TARN_Record_Production_Release";
        std::ofstream(file, std::ios::binary) << bytes;

        Engine::LogCapture log;
        FileBasedPrefs prefs(Settings());
        EXPECT_FALSE(prefs.HasKey("DeviceData"));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_NE(log.Entries()[0].message.find("kept at"), std::string::npos);

        // The copy holds the damaged bytes, and the next write does not touch it.
        prefs.SetInt("MazeA_Count", 1);
        EXPECT_EQ(ReadAll(fs::path(file.string() + ".damaged")), bytes);
        EXPECT_EQ(FileBasedPrefs(Settings()).GetInt("MazeA_Count"), 1);
        fs::remove_all(m_temp.Path() / "Record");
    }
}

TEST_F(FileBasedPrefsTest, KeepAsideNeverReplacesAnEarlierCopy) {
    FileBasedPrefs prefs(Settings());
    EXPECT_FALSE(prefs.KeepAside());  // nothing on disk yet
    prefs.SetInt("A", 1);
    auto first = prefs.KeepAside();
    prefs.SetInt("A", 2);
    auto second = prefs.KeepAside();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_NE(ReadAll(*first), ReadAll(*second));
}

TEST_F(FileBasedPrefsTest, WriterStoppedBeforeTheRenameLeavesTheOldFile) {
    FileBasedPrefs prefs(Settings());
    prefs.SetInt("Progress", 1);

    // The process dies after the temporary file is complete and before it replaces the save.
    FileBasedPrefs::SetWriter([](const fs::path& path, std::string_view bytes, std::string* error) {
        std::ofstream(Engine::AtomicFile::TempPathFor(path), std::ios::binary) << bytes;
        *error = "rename failed";
        return false;
    });
    Engine::LogCapture log;
    prefs.SetInt("Progress", 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the previous file is kept"));
    EXPECT_EQ(prefs.GetInt("Progress"), 2);  // the running game keeps its value

    FileBasedPrefs::SetWriter(nullptr);
    EXPECT_EQ(FileBasedPrefs(Settings()).GetInt("Progress"), 1);
    // The next write replaces the stale temporary file and the save.
    prefs.SetInt("Progress", 3);
    EXPECT_EQ(FileBasedPrefs(Settings()).GetInt("Progress"), 3);
    EXPECT_FALSE(fs::exists(Engine::AtomicFile::TempPathFor(Settings().folder / Settings().fileName)));
}
