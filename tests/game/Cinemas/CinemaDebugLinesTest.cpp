// The cinema manager's debug switch: the number of clips it holds, logged as each one arrives and
// as one is forgotten, only while the switch is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/Cinemas/CinemaTestRig.h"

using namespace CinemaTest;
using Strings = std::vector<std::string>;

namespace {

class CinemaDebugLines : public CinemaRig {
protected:
    Strings CountLines() const {
        Strings lines;
        for (const std::string& line : Lines())
            if (line.starts_with("# Cinema")) lines.push_back(line);
        return lines;
    }
};

TEST_F(CinemaDebugLines, CountTheClipsAsTheyArriveAndGoOnlyWhenSwitchedOn) {
    struct Case {
        bool debug;
        Strings lines;
    };
    const Case cases[] = {
        {true,
         {"# Cinema Load1: Video x 1", "# Cinema Load1: Video x 2", "# Cinema Unload: Video x 1",
          "# Cinema Unload: Video x 0"}},
        {false, {}},
    };
    Row("Ten");
    Row("Next");
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debug ? "on" : "off");
        manager->IS_DEBUG = c.debug;
        log.Clear();
        manager->Load("Cinema/T/Ten", {});
        Tick(2);
        manager->Load("Cinema/T/Next", {});
        Tick(2);
        manager->UnloadVideo("Cinema/T/Ten");
        manager->UnloadVideo("Cinema/T/Next");
        EXPECT_EQ(CountLines(), c.lines);
    }
}

}  // namespace
