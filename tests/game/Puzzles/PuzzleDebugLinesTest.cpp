// The puzzle manager's debug switch: the template and instance counts logged as a load ends, and
// a line for a puzzle without a template, only while the switch is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/Puzzles/PuzzleRig.h"

using namespace PuzzleTest;
using Strings = std::vector<std::string>;

namespace {

class PuzzleDebugLines : public PuzzleRig {
protected:
    Strings CountLines() const {
        Strings lines;
        for (const std::string& line : log.Messages(Engine::LogType::Log))
            if (line.starts_with("# Puzzle Load")) lines.push_back(line);
        return lines;
    }
    void LoadAndWait(const std::string& target, bool create) {
        auto t = manager->Load(Key(target), create);
        Tick(3);
        ASSERT_TRUE(t.IsCompleted()) << target;
    }
};

TEST_F(PuzzleDebugLines, CountTemplatesAndInstancesOnlyWhenSwitchedOn) {
    Build({{"A", PuzzleType::Normal, CanvasPuzzle("A")}, {"Bare"}});
    struct Case {
        bool debug;
        Strings lines;
    };
    const Case cases[] = {
        {true,
         {"# Puzzle Load: Prefab x 1, Instance x 0",  // the template arrives, nothing made
          "# Puzzle Load: Prefab x 1, Instance x 1",  // made from the kept template
          "# Puzzle Load: Puzzle/T/Bare has no template"}},
        {false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug ? "on" : "off");
        manager->Init(true);
        manager->IS_DEBUG = c.debug;
        log.Clear();
        LoadAndWait("A", false);
        LoadAndWait("A", true);
        LoadAndWait("A", true);  // already made: no line
        LoadAndWait("Bare", true);
        EXPECT_EQ(CountLines(), c.lines);
        EXPECT_NE(Puzzle("A"), nullptr);
    }
}

}  // namespace
