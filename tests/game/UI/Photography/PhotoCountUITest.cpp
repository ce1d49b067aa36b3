// The camera-mode HUD's photo counters: text and colour rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/UI/Photography/PhotoCountUIHandler.h"
#include "tests/FreshWorld.h"

namespace {

using namespace Tarn::UI::Photography;
using Engine::Color;

// Fixture for one counter with a label of its own. The label starts white, a colour that no range
// uses, so an untouched colour can be recognised.
class PhotoCountUITest : public TarnTest::FreshWorld {
protected:
    PhotoCountUIHandler* Counter(DisplayType type) {
        Engine::GameObject* go = Engine::GameObject::Create("Counter");
        auto* counter = go->AddComponent<PhotoCountUIHandler>();
        label = go->AddComponent<Engine::Text>();
        label->SetColor(kStart);
        counter->countText = label;
        counter->m_displayType = type;
        // Each range includes both of its ends. A count of 1 fits the first two and takes green; 3
        // fits only the last.
        counter->m_capacityColorSettings = {{{0, 1}, kGreen}, {{1, 2}, kAmber}, {{3, 3}, kRed}};
        return counter;
    }
    static constexpr Color kStart{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kAmber{1, 0.5f, 0, 1}, kRed{1, 0, 0, 1};
    Engine::Text* label = nullptr;
};

TEST_F(PhotoCountUITest, CapacityCountersShowCountOverCapacityInTheFirstMatchingColour) {
    PhotoCountUIHandler* counter = Counter(DisplayType::Capacity);
    struct Case {
        int count;
        std::string text;
        Color color;
    };
    // Overlapping ranges take the first listed; no match keeps the colour last set.
    for (const Case& c : std::vector<Case>{{0, "0/3", kGreen},
                                           {1, "1/3", kGreen},
                                           {2, "2/3", kAmber},
                                           {3, "3/3", kRed},
                                           {7, "7/3", kRed}}) {
        // The numbers are handed over first and UpdateText then writes them. The cases share one
        // counter and their order matters: 7 fits no range and is red only because the case before
        // it was.
        counter->UpdateCountAndCapacity(c.count, 3);
        counter->UpdateText();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->color(), c.color) << c.count;
    }
}

// The same ranges are set here, and a count of 2 would be amber under Capacity. The white label
// shows that Count ignores them, and the capacity of 9 does not appear in the text.
TEST_F(PhotoCountUITest, CountCountersShowTheNumberAndKeepTheirColour) {
    PhotoCountUIHandler* counter = Counter(DisplayType::Count);
    counter->UpdateCountAndCapacity(2, 9);
    counter->UpdateText();
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(label->color(), kStart);
}

}  // namespace
