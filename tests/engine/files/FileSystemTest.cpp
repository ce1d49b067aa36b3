/*
 * Checks file access below the persistent data folder, which the fixture points at a temporary
 * folder before each test. Most tests go through FileSystem with relative paths, while the rest
 * reach past it to AtomicFile to see the temporary file, the rename and the later flush. Reads
 * after a refused or failed operation show that the earlier contents survived. The flush test also
 * uses FileWorker, whose queue it blocks so that it can change the disk between the write and its
 * flush.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FileWorker.h"
#include "tests/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
protected:
    // The data path is shared static state, so it is set again for each test; one test moves it to
    // a subfolder.
    void SetUp() override { FileSystem::SetPersistentDataPath(m_folder.Path()); }
    TarnTest::TempFolder m_folder;
};

TEST_F(FileSystemTest, WritesReadsListsAndDeletesInsideTheFolder) {
    EXPECT_TRUE(FileSystem::WriteText("saves/a.txt", "hello"));
    const std::vector<uint8_t> bytes = {0, 1, 255};
    EXPECT_TRUE(FileSystem::WriteBytes("saves/b.bin", bytes));
    EXPECT_TRUE(FileSystem::Exists("saves/a.txt"));
    EXPECT_EQ(FileSystem::ReadText("saves/a.txt"), "hello");
    EXPECT_EQ(FileSystem::ReadBytes("saves/b.bin"), bytes);
    EXPECT_EQ(FileSystem::List("saves"), (std::vector<std::string>{"a.txt", "b.bin"}));
    EXPECT_TRUE(FileSystem::CreateDirectory("photos/2024"));
    EXPECT_EQ(FileSystem::List(), (std::vector<std::string>{"photos", "saves"}));
    // The folder still holds a.txt and b.bin here, so Delete has to take a folder with its
    // contents.
    EXPECT_TRUE(FileSystem::Delete("saves"));
    EXPECT_FALSE(FileSystem::Exists("saves/a.txt"));
    // A missing file reads as nullopt, which callers can tell from an empty file.
    EXPECT_EQ(FileSystem::ReadText("saves/a.txt"), std::nullopt);
    EXPECT_TRUE(FileSystem::List("missing").empty());
}

TEST_F(FileSystemTest, RefusesPathsOutsideTheFolder) {
    LogCapture log;
    // In order: empty, absolute, straight up, down one level and then up two, the same with
    // backslashes, and a drive prefix. Backslashes and drives must be refused on every platform,
    // even where the file system would take them as ordinary characters.
    for (const char* bad : {"", "/etc/passwd", "../x.txt", "a/../../x", "a\\..\\x", "C:\\x"}) {
        EXPECT_FALSE(FileSystem::IsSafeRelativePath(bad)) << bad;
        EXPECT_FALSE(FileSystem::WriteText(bad, "x")) << bad;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "refused path outside the persistent data folder: ../x.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path().parent_path() / "x.txt"));
    // Only a part that is exactly two dots climbs; dots within a longer name are ordinary
    // characters.
    EXPECT_TRUE(FileSystem::IsSafeRelativePath("a/..b/c..d"));
}

TEST_F(FileSystemTest, FailedWriteLeavesTheOldContents) {
    ASSERT_TRUE(FileSystem::WriteText("save.json", "old"));
    // A folder standing where the temporary file goes makes the write fail before the rename.
    std::filesystem::create_directory(AtomicFile::TempPathFor(m_folder.Path() / "save.json"));
    LogCapture log;
    EXPECT_FALSE(FileSystem::WriteText("save.json", "new"));
    EXPECT_EQ(FileSystem::ReadText("save.json"), "old");
    // One failed write logs one error, not one for each step that could not go on.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(FileSystemTest, StaleTemporaryFileIsReplacedByTheNextWrite) {
    // Stands for a write that was cut off before its rename. The leftover must neither block the
    // next write nor mix into it.
    std::ofstream(AtomicFile::TempPathFor(m_folder.Path() / "save.json")) << "half written";
    EXPECT_TRUE(FileSystem::WriteText("save.json", "whole"));
    EXPECT_EQ(FileSystem::ReadText("save.json"), "whole");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(m_folder.Path() / "save.json")));
}

TEST_F(FileSystemTest, PlantedLinkAtTheTemporaryFileIsNotFollowed) {
    const fs::path outside = m_folder.Path() / "outside.txt";
    std::ofstream(outside) << "precious";
    std::filesystem::create_directories(m_folder.Path() / "data");
    // The data folder moves one level down, so that outside.txt lies outside it yet is still
    // inside the temporary folder.
    FileSystem::SetPersistentDataPath(m_folder.Path() / "data");
    const auto target = m_folder.Path() / "data" / "save.json";
    std::filesystem::create_symlink(outside, AtomicFile::TempPathFor(target));

    EXPECT_TRUE(FileSystem::WriteText("save.json", "whole"));
    EXPECT_EQ(FileSystem::ReadText("save.json"), "whole");
    EXPECT_FALSE(std::filesystem::is_symlink(target));
    // symlink_status looks at the link itself. A plain exists would follow it to outside.txt and
    // answer for the wrong file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(AtomicFile::TempPathFor(target))));
    std::ifstream in(outside);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "precious");
}

TEST_F(FileSystemTest, FailedRenameSaysWhy) {
    // A folder standing where the file goes makes only the rename fail.
    const auto target = m_folder.Path() / "save.json";
    std::filesystem::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, "new", &error));
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    // "Success" is the usual system text for error code 0, so finding it would mean that the cause
    // was lost before the message was built.
    EXPECT_EQ(error.find("Success"), std::string::npos) << error;
    // A failed rename also cleans up: the finished temporary file does not stay behind.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(target)));
}

TEST_F(FileSystemTest, AWriteFlushedLaterIsInPlaceAtOnceAndAFailedFlushIsReportedOnce) {
    const auto target = m_folder.Path() / "save.json";
    const auto other = m_folder.Path() / "other.json";
    ASSERT_TRUE(AtomicFile::Write(other, "untouched"));
    // The flush thread is held until the file has been swapped for a link, which the flush
    // must not follow.
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    // Flushes queued after this one wait behind it until the gate opens, which leaves time to swap
    // the file.
    FileWorker::PostFlush([open] { open.wait(); });
    for (const char* text : {"new", "newer"}) {
        ASSERT_TRUE(AtomicFile::WriteFlushedLater(target, text));
        std::string read;
        ASSERT_TRUE(AtomicFile::Read(target, read));
        EXPECT_EQ(read, text);
        // The temporary file is already gone while the flush is held, so the rename does not wait
        // for the flush.
        EXPECT_FALSE(fs::exists(AtomicFile::TempPathFor(target)));
    }
    fs::remove(target);
    fs::create_symlink(other, target);
    gate.set_value();
    // Must come after the gate is opened, since the held job would otherwise never finish and this
    // wait would not return.
    AtomicFile::WaitForFlushes();
    const std::vector<std::string> failures = AtomicFile::TakeFlushFailures();
    ASSERT_EQ(failures.size(), 1u);  // two writes waiting together are flushed once
    EXPECT_NE(failures[0].find("cannot open to flush " + target.string()), std::string::npos) << failures[0];
    // Taking the failures also empties the list, so each one is told once.
    EXPECT_TRUE(AtomicFile::TakeFlushFailures().empty());
    std::string read;
    ASSERT_TRUE(AtomicFile::Read(other, read));
    EXPECT_EQ(read, "untouched");
}

TEST_F(FileSystemTest, PathsNamingTheFolderItselfAreRefused) {
    ASSERT_TRUE(FileSystem::WriteText("saves/a.txt", "keep"));
    // Each of these resolves to the data folder itself. If one passed, Delete would remove
    // everything stored there.
    for (const char* self : {".", "./", "./.", ".//.", ".\\"}) {
        EXPECT_FALSE(FileSystem::IsSafeRelativePath(self)) << self;
        EXPECT_FALSE(FileSystem::Delete(self)) << self;
    }
    EXPECT_EQ(FileSystem::ReadText("saves/a.txt"), "keep");
    // A leading "./" is fine as long as a real name follows.
    EXPECT_TRUE(FileSystem::IsSafeRelativePath("./saves"));
}

TEST_F(FileSystemTest, CleanNamesAreRelativePlainParts) {
    for (const char* good : {"a", "ui.en", ".hidden", "scenes/hall/extras", "a..b/c"})
        EXPECT_TRUE(FileSystem::IsCleanRelativeName(good)) << good;
    // A clean name is stricter than a safe path: "./saves" is safe, but "./a" is not clean. Empty
    // parts, dot parts, backslashes, colons and control characters are all refused.
    for (const char* bad :
         {"", "/a", "a/", "a//b", "./a", "a/./b", "a/..", "..", "a\\b", "C:x", "a\tb", "a\x7f"})
        EXPECT_FALSE(FileSystem::IsCleanRelativeName(bad)) << bad;
    // The length is given because a view made from the bare literal would end at the NUL and see
    // only "a", which is a good name.
    EXPECT_FALSE(FileSystem::IsCleanRelativeName(std::string_view("a\0b", 3)));
}

TEST_F(FileSystemTest, MoveRenamesInsideTheFolderOnly) {
    ASSERT_TRUE(FileSystem::WriteText("cache/x/__data", "bundle"));
    ASSERT_TRUE(FileSystem::CreateDirectory("bundles"));
    EXPECT_TRUE(FileSystem::Move("cache/x/__data", "bundles/x"));
    EXPECT_EQ(FileSystem::ReadText("bundles/x"), "bundle");
    EXPECT_FALSE(FileSystem::Exists("cache/x/__data"));
    LogCapture log;
    ASSERT_TRUE(FileSystem::WriteText("other", "keep"));
    EXPECT_FALSE(FileSystem::Move("other", "bundles/x"));  // something is there
    EXPECT_FALSE(FileSystem::Move("missing", "bundles/y"));
    EXPECT_FALSE(FileSystem::Move("other", "../outside"));
    // Move does not create the missing parent folder, unlike WriteText, which made cache/x above.
    EXPECT_FALSE(FileSystem::Move("other", "nofolder/y"));
    EXPECT_EQ(FileSystem::ReadText("other"), "keep");
    EXPECT_EQ(FileSystem::ReadText("bundles/x"), "bundle");
    EXPECT_TRUE(FileSystem::WriteTextUnflushed("bundles/index.txt", "x"));
    // The second write replaces the text of the first and does not append to it.
    EXPECT_TRUE(FileSystem::WriteTextUnflushed("bundles/index.txt", "y"));
    EXPECT_EQ(FileSystem::ReadText("bundles/index.txt"), "y");
    EXPECT_FALSE(FileSystem::WriteTextUnflushed("../index.txt", "x"));
}
