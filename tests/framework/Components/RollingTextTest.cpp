/*
 * Checks how a number label rolls towards a target, by a constant step per frame or over a given
 * time, and how the number is turned into text. The fixture puts the label and the roller on one
 * object, records the frame of each completion and runs one frame so that the roller has started
 * before a test uses it. The rolling tests then count frames or seconds and read the label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/ui/Text.h"
#include "framework/Components/RollingText.h"

using namespace Engine;
using namespace Basalt;

namespace {
struct Rolling {
    Text* label;
    RollingText* roll;
    std::vector<int> completions;  // frame numbers
    Rolling() {
        auto* go = GameObject::Create<RectTransform>("score");
        label = go->AddComponent<Text>();
        roll = go->AddComponent<RollingText>();
        // Only the address matters, as the callback's identity. It is static so that the address
        // stays valid after the constructor returns.
        static const char key = 0;
        // The callback writes to this object through `this`, so the fixture must stay where it was
        // built and not be copied.
        roll->AddOnComplete(
            Callback<>::Make(roll, &key, [this] { completions.push_back(Time::frameCount()); }));
        World::Get().Tick();  // started
    }
};
}  // namespace

TEST(RollingTextTest, ConstantStepRollsUpAndDown) {
    Rolling r;
    // The step is 100 x 0.02 = 2 per frame: "2" after one frame, "98" after 49 and "100" after 50,
    // which is also the frame of the completion.
    r.roll->ResetAndPlay(100);
    EXPECT_EQ("0", r.label->text());
    int start = Time::frameCount();
    World::Get().Tick();
    EXPECT_EQ("2", r.label->text());
    World::Get().RunFrames(48);
    EXPECT_EQ("98", r.label->text());
    EXPECT_TRUE(r.completions.empty());
    World::Get().Tick();
    EXPECT_EQ("100", r.label->text());
    EXPECT_EQ(std::vector<int>{start + 50}, r.completions);
    // Extra frames after the end must not report the completion again.
    World::Get().RunFrames(5);
    EXPECT_EQ(1u, r.completions.size());

    r.roll->Play(50);  // 1 per frame down: 50 x 0.02
    World::Get().Tick();
    EXPECT_EQ("99", r.label->text());
    // 49 frames would do from 99 to 50; the surplus shows that the roll stops at its target.
    World::Get().RunFrames(60);
    EXPECT_EQ("50", r.label->text());
    EXPECT_EQ(2u, r.completions.size());

    r.roll->ResetAndPlay(10);  // 10 x 0.02 rounds to 0, which counts 1 per frame
    World::Get().RunFrames(3);
    EXPECT_EQ("3", r.label->text());
}

TEST(RollingTextTest, TimedRollMovesEvenlyAndReportsOnce) {
    Rolling r;
    r.roll->Play(200, 2.0f);
    World::Get().RunFor(1.0f);
    // 200 in 2 s is 100 per second. The tolerance of 2 allows for frames not dividing the second
    // evenly.
    EXPECT_NEAR(100, std::stod(r.label->text()), 2);
    r.roll->Play(12.7, 2.0f);
    EXPECT_EQ(12, r.roll->Number());  // the target, truncated
    // Replaces the roll towards 12.7 before a frame has run. Only this last roll reaches its end,
    // so there is one completion, not three.
    r.roll->Play(200, 1.0f);
    World::Get().RunFor(1.05f);
    EXPECT_EQ("200", r.label->text());
    EXPECT_EQ(1u, r.completions.size());
    World::Get().RunFrames(30);
    EXPECT_EQ(1u, r.completions.size());
    EXPECT_EQ(200, r.roll->GetTargetNum());
}

TEST(RollingTextTest, FormatsWithFillingGroupingAndAffixes) {
    Rolling r;
    // Filling pads the finished text to four characters, so 7 gets three zeros and -7, already two
    // characters long, gets two.
    r.roll->m_numDigits = 4;
    r.roll->SetNumber(7.0);
    EXPECT_EQ("0007", r.label->text());
    r.roll->SetNumber(-7.0);
    EXPECT_EQ("00-7", r.label->text());  // the minus sign is part of the filled text
    r.roll->m_numDigits = 0;
    r.roll->m_forceInt = false;
    r.roll->SetNumber(2.25);
    // One decimal is shown, and the half in 2.25 goes up to 2.3.
    EXPECT_EQ("2.3", r.label->text());
    r.roll->m_thousandize = true;
    r.roll->SetPrefix("$");
    r.roll->SetPostfix(" pts");
    struct Case {
        double value;
        const char* shown;
    };
    // With grouping on, decimals are dropped and halves go to the even neighbour: 2.5 becomes 2
    // but 3.5 becomes 4. The minus sign stands between prefix and digits.
    for (Case c : {Case{2.5, "$2 pts"}, Case{3.5, "$4 pts"}, Case{1234567, "$1,234,567 pts"},
                   Case{-1000, "$-1,000 pts"}}) {
        r.roll->SetNumber(c.value);
        EXPECT_EQ(c.shown, r.label->text()) << c.value;
    }
    CultureInfo german;
    german.numberGroupSeparator = ".";
    // Changes only the group separator; prefix and postfix stay in effect.
    r.roll->SetCultureInfo(german);
    r.roll->SetNumber(1234567.0);
    EXPECT_EQ("$1.234.567 pts", r.label->text());
    r.roll->SetNumberValue(42);
    EXPECT_EQ(42, r.roll->Number());
    EXPECT_EQ("$42 pts", r.label->text());
}
