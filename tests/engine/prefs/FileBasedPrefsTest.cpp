#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileFaults.h"
#include "engine/files/FileWorker.h"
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
    ~FileBasedPrefsTest() override {
        FileBasedPrefs::SetWriter(nullptr);
        Engine::FileFaults::Clear();
    }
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

TEST_F(FileBasedPrefsTest, ScrambledBodyIsThePlainBodyUnderAPositionPattern) {
    // Saves already on players' devices are read with this pattern: the byte at body position n
    // is XORed with 0xA7 + 31 n (mod 256). Long enough for the pattern to repeat, with a tail
    // that fills no whole word.
    const std::string text(301, 'x');
    const fs::path file = Settings().folder / Settings().fileName;
    for (bool scramble : {false, true}) {
        FileBasedPrefs prefs(Settings(scramble));
        prefs.SetString("Long", text);
        prefs.SetInt("MazeA_Count", -7);
    }
    const std::string scrambled = ReadAll(file);
    const std::string plainBody = "s4:Long301:" + text + "\ni11:MazeA_Count2:-7\n";
    ASSERT_EQ(scrambled.size(), std::string("TARNPREFS 1 S\n").size() + plainBody.size());
    EXPECT_EQ(scrambled.substr(0, 14), "TARNPREFS 1 S\n");
    std::string body = scrambled.substr(14);
    for (size_t n = 0; n < body.size(); ++n) body[n] = static_cast<char>(body[n] ^ (0xA7 + n * 0x1F));
    EXPECT_EQ(body, plainBody);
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

TEST_F(FileBasedPrefsTest, AFlushThatFailedOffTheFrameIsLoggedByTheNextSave) {
    FileBasedPrefs prefs(Settings());
    const fs::path file = prefs.FilePath();
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    Engine::FileWorker::PostFlush([open] { open.wait(); });
    prefs.SetInt("Progress", 1);
    // Replaced by a link before its flush runs: the flush refuses it and says so.
    fs::rename(file, m_temp.Path() / "moved");
    fs::create_symlink(m_temp.Path() / "moved", file);
    gate.set_value();
    Engine::AtomicFile::WaitForFlushes();
    Engine::LogCapture log;
    prefs.SetInt("Progress", 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "an earlier save may not have reached the device"));
    EXPECT_EQ(FileBasedPrefs(Settings()).GetInt("Progress"), 2);
    Engine::AtomicFile::WaitForFlushes();
    EXPECT_TRUE(Engine::AtomicFile::TakeFlushFailures().empty());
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

TEST_F(FileBasedPrefsTest, SaveThatCannotBeOpenedIsNeverOverwritten) {
    // Which opens fail: the first (reading the save), or the second (copying a damaged save aside).
    struct Case {
        const char* name;
        int error;
        int failingOpen;
        bool damaged;
    };
    const Case cases[] = {
        {"permission", EACCES, 1, false},
        {"I/O error", EIO, 1, false},
        {"no descriptors left", EMFILE, 1, false},
        {"damaged, and the copy cannot read it", EMFILE, 2, true},
    };
    const fs::path file = Settings().folder / Settings().fileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_temp.Path() / "Record");
        std::string before;
        {
            FileBasedPrefs prefs(Settings());
            prefs.SetString("Flow", "chapter 7");
        }
        if (c.damaged) std::ofstream(file, std::ios::binary) << "TARNPREFS 1 P\ns4:Fl";
        before = ReadAll(file);
        int opens = 0;
        Engine::FileFaults::SetOpenFailure(
            [&](const fs::path&) { return ++opens == c.failingOpen ? c.error : 0; });

        Engine::LogCapture log;
        FileBasedPrefs prefs(Settings());
        EXPECT_TRUE(prefs.IsReadOnly());
        EXPECT_FALSE(prefs.HasKey("Flow"));
        // What start-up does next: write a new game's record back.
        prefs.SetString("Flow", "new game");
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(prefs.GetString("Flow"), "new game");
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "nothing is saved to it this session"));
        if (!c.damaged) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, std::strerror(c.error)));
        }
        EXPECT_EQ(ReadAll(file), before);
        Engine::FileFaults::Clear();
    }
}

// A forked writer ends itself at each write point in turn, as a kill would; the save read back
// afterwards must be one of the complete states, never a mix or an empty store.
TEST_F(FileBasedPrefsTest, KillAtEveryWritePointLeavesACompleteState) {
    const fs::path file = Settings().folder / Settings().fileName;
    auto change = [](FileBasedPrefs& prefs, int step) {
        switch (step) {
            case 0:
                prefs.SetInt("Chapter", 4);
                break;
            case 1:
                prefs.SetString("Flow", std::string(150000, 'f'));
                break;  // several write pieces
            case 2:
                prefs.DeleteKey("Name");
                break;
        }
    };
    std::string original;
    std::vector<std::string> states;
    {
        FileBasedPrefs prefs(Settings());
        prefs.SetInt("Chapter", 3);
        prefs.SetString("Name", "old");
        original = ReadAll(file);
        states.push_back(prefs.Serialize());
        for (int step = 0; step < 3; ++step) {
            change(prefs, step);
            states.push_back(prefs.Serialize());
        }
    }
    size_t lastState = 0;
    bool finished = false;
    for (long point = 1; !finished && point < 200; ++point) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Engine::FileFaults::ExitAtWritePoint(point);
            FileBasedPrefs prefs(Settings());
            for (int step = 0; step < 3; ++step) change(prefs, step);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 0;
        if (!finished) {
            ASSERT_EQ(WEXITSTATUS(status), Engine::FileFaults::kExitStatus);
        }

        Engine::LogCapture log;
        FileBasedPrefs reread(Settings());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "killed at write point " << point;
        auto found = std::find(states.begin(), states.end(), reread.Serialize());
        ASSERT_NE(found, states.end()) << "killed at write point " << point;
        const size_t state = static_cast<size_t>(found - states.begin());
        EXPECT_GE(state, lastState) << "killed at write point " << point;
        lastState = state;
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(lastState, states.size() - 1);
}
