#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnapList.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {

// A dial: a view 100 wide showing one of five items 100 wide laid side by side.
struct Dial {
    ScrollSnapList* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::pair<std::string, int>> selected;

    explicit Dial(int startingIndex) {
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Canvas");
        auto* view = MakeImage("view", canvas->transform(), {100, 100, 100, 50});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        content =
            static_cast<RectTransform*>(MakeRect("content", view->transform(), {0, 0, 500, 50})->transform());
        for (int i = 0; i < 5; ++i) MakeImage("item" + std::to_string(i), content, {i * 100.0f, 0, 100, 50});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        list = view->gameObject()->AddComponent<ScrollSnapList>();
        list->startingIndex = startingIndex;
        list->OnItemSelected.Add(
            Callback<RectTransform*, int>::Make(list, this, [this](RectTransform* item, int index) {
                selected.push_back({item->gameObject()->name(), index});
            }));
    }
    void Drag(float dx) {
        Input::BeginTouch(0, {150, 125});
        Input::MoveTouch(0, {130, 125});  // past the drag threshold
        Input::MoveTouch(0, {130 + dx, 125});
        Input::EndTouch(0);
        Frames(4);
    }
};

TEST(ScrollSnapListTest, StartsOnItsIndexAndSnapsToTheNearestItemWhenADragEnds) {
    Dial dial(2);
    Frames(1);
    EXPECT_EQ(dial.list->selectedIndex(), 2);
    EXPECT_NEAR(dial.content->anchoredPosition().x, -200, 1e-3f);
    EXPECT_TRUE(dial.selected.empty());  // the starting item is not a choice

    struct Case {
        float dx;
        int index;
        bool notified;
    } cases[] = {
        {-140, 3, true},  // 60 past halfway to the next item
        {40, 3, false},   // not far enough: back to the same item, nothing raised
        {-900, 4, true},  // past the end: the last item
        {400, 0, true},   // past the start: the first item
        {-110, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        dial.selected.clear();
        dial.Drag(c.dx);
        EXPECT_EQ(dial.list->selectedIndex(), c.index);
        EXPECT_NEAR(dial.content->anchoredPosition().x, -100.0f * c.index, 1e-3f);
        if (c.notified) {
            ASSERT_EQ(dial.selected.size(), 1u);
            EXPECT_EQ(dial.selected[0], std::make_pair("item" + std::to_string(c.index), c.index));
        } else {
            EXPECT_TRUE(dial.selected.empty());
        }
    }
}

// The mouse wheel over the dial steps it one item a notch, up to the next item, down to the one
// before, each snapped to the centre and raised; past the ends it stays on the last or first.
TEST(ScrollSnapListTest, TheWheelStepsTheSelectionOneItemANotch) {
    Dial dial(2);
    Frames(1);
    auto wheel = [&dial](float notch) {
        MouseState state;
        state.position = {150, 125};
        state.scrollDelta = {0, notch};
        Input::PushMouseState(state);
        Frames(1);
        state.scrollDelta = {0, 0};
        Input::PushMouseState(state);
        Frames(2);
        return dial.list->selectedIndex();
    };
    const struct {
        float notch;
        int index;
    } cases[] = {{1, 3}, {1, 4}, {1, 4}, {-1, 3}, {-1, 2}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(wheel(c.notch), c.index);
        EXPECT_NEAR(dial.content->anchoredPosition().x, -100.0f * c.index, 1e-3f);
    }
    ASSERT_EQ(dial.selected.size(), 5u);  // the wheel past the end changed nothing
    EXPECT_EQ(dial.selected.front(), std::make_pair(std::string("item3"), 3));
    EXPECT_EQ(dial.selected.back(), std::make_pair(std::string("item1"), 1));
}

TEST(ScrollSnapListTest, InactiveChildrenAreNotItemsAndIndicesClampIntoTheList) {
    Dial dial(9);
    dial.content->GetChild(1)->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(dial.list->itemCount(), 4);
    EXPECT_EQ(dial.list->selectedIndex(), 3);
    EXPECT_EQ(dial.list->GetItem(1)->gameObject()->name(), "item2");
    dial.list->SelectIndex(1);
    ASSERT_EQ(dial.selected.size(), 1u);
    EXPECT_EQ(dial.selected[0].first, "item2");
    EXPECT_NEAR(dial.content->anchoredPosition().x, -200, 1e-3f);
}

TEST(ScrollSnapListTest, ASelectionMadeBeforeTheFirstFrameStands) {
    Dial dial(1);
    dial.list->SelectIndex(3);  // a list just shown, chosen by code before it starts
    Frames(1);
    EXPECT_EQ(dial.list->selectedIndex(), 3);
    dial.list->SelectIndex(1);
    ASSERT_EQ(dial.selected.size(), 2u);
    EXPECT_EQ(dial.selected[1].second, 1);
}

}  // namespace
