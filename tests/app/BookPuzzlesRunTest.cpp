// The pack's album and paper books played alone from their scripts: the album's photos dropped
// from the offered bar and inked, the camping book finished on the way out after its item was
// used early, the story book's second version at the same page, the diary's own exit and the
// birthday card's fold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

struct BookRun {
    const char* puzzle;
    const char* script;
    bool bar;
    std::vector<std::string> lines;
};

class BookPuzzlesRunTest : public testing::TestWithParam<BookRun> {};

TEST_P(BookPuzzlesRunTest, PlaysToItsEnd) {
    const BookRun& c = GetParam();
    TarnTest::TempFolder data;
    const auto [rc, out, err] = TarnTest::RunPuzzleScript(c.puzzle, c.script, data, c.bar);
    ASSERT_EQ(0, rc) << err;
    std::vector<std::string> lines = c.lines;
    lines.push_back(std::string("[Flow] Puzzle End ") + c.puzzle);
    ExpectInOrder(out, lines);
    ExpectNoErrorOrWarning(err);
}

const std::string kAlbum = "[Album] Puzzle/Pack/Album ";

INSTANTIATE_TEST_SUITE_P(
    Pack, BookPuzzlesRunTest,
    testing::Values(
        BookRun{"Puzzle/Pack/Album",
                "album.txt",
                true,
                {"Book Puzzle/Pack/Album closed", "Book Puzzle/Pack/Album open",
                 "Item gained Item/Pack/PhotoBoat", "Item gained Item/Pack/PhotoLamp",
                 kAlbum + "slot Photo0 holds Item/Pack/PhotoBoat (1/2)",
                 kAlbum + "slot Photo1 holds Item/Pack/PhotoLamp (2/2)",
                 "[Flow] OS_Lower Start OS/Pack/Album_FinalStep",
                 kAlbum + "complete: the pages hold still for the ink", kAlbum + "next page unlocked",
                 "Book Puzzle/Pack/Album at page 2", "Book Puzzle/Pack/Album at page 0"}},
        BookRun{"Puzzle/Pack/Camping",
                "camping.txt",
                true,
                {"Book Puzzle/Pack/Camping open", "Item gained Item/Pack/Compass",
                 "Item interactvied: Item/Pack/Compass", "Puzzle Puzzle/Pack/Camping shows Marked",
                 "Book Puzzle/Pack/Camping at page 2", "Item gained Item/Pack/TentPeg",
                 "[Flow] OS_Lower Start OS/Pack/Camping_End"}},
        BookRun{"Puzzle/Pack/Story",
                "story.txt",
                true,
                {"Book Puzzle/Pack/Story open", "Item gained Item/Pack/InkBottle",
                 "Book Puzzle/Pack/Story at page 2",
                 "[StoryBook] Puzzle/Pack/Story shows its second version at page 2",
                 "[Flow] OS_Lower Start OS/Pack/Story_FinalStep"}},
        BookRun{"Puzzle/Pack/Diary",
                "diary.txt",
                false,
                {"Book Puzzle/Pack/Diary closed", "Book Puzzle/Pack/Diary open",
                 "Book Puzzle/Pack/Diary at page 2", "Book Puzzle/Pack/Diary at page 0",
                 "[Flow] OS_Lower Start OS/Pack/Diary_End"}},
        BookRun{"Puzzle/Pack/BirthdayCard",
                "birthdaycard.txt",
                false,
                {"[Flow] OS_Lower Start OS/Pack/Card_Start", "[BirthdayCard] Puzzle/Pack/BirthdayCard opens",
                 "[Flow] OS_Lower Start OS/Pack/Card_End"}},
        // The simple album: the photo refused by the drawn window, then set in its frame.
        BookRun{"Puzzle/Pack/AlbumA",
                "albuma.txt",
                true,
                {"Book Puzzle/Pack/AlbumA open", "Item gained Item/Pack/PhotoBoat",
                 "[Flow] OS_Lower Start OS/Pack/Album_Failure", "Item interactvied: Item/Pack/PhotoBoat",
                 "Puzzle Puzzle/Pack/AlbumA shows Framed", "[Flow] OS_Lower Start OS/Pack/Album_End"}},
        // The album with slots whose back waits for the pick-ups: a photo refused by the pencilled
        // corner, both slots filled, the ink, a turn on and back, the close.
        BookRun{"Puzzle/Pack/AlbumB",
                "albumb.txt",
                true,
                {"Book Puzzle/Pack/AlbumB open", "Item gained Item/Pack/PhotoBoat", "Item gained Item/Pack/PhotoLamp",
                 "[Flow] OS_Lower Start OS/Pack/Album_Failure",
                 "[Album] Puzzle/Pack/AlbumB slot Photo0 holds Item/Pack/PhotoBoat (1/2)",
                 "[Album] Puzzle/Pack/AlbumB slot Photo1 holds Item/Pack/PhotoLamp (2/2)",
                 "[Album] Puzzle/Pack/AlbumB complete: the pages hold still for the ink",
                 "[Album] Puzzle/Pack/AlbumB next page unlocked", "Book Puzzle/Pack/AlbumB at page 2",
                 "Book Puzzle/Pack/AlbumB at page 0", "[Flow] OS_Lower Start OS/Pack/Album_End"}}),
    [](const testing::TestParamInfo<BookRun>& info) {
        std::string name = info.param.script;
        return name.substr(0, name.find('.'));
    });

}  // namespace
