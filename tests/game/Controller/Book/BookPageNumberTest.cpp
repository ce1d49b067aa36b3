// Page-number buttons and collection tabs: the spread on show, the paper left, hidden rows,
// keys, red points and the selected tab's rise.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/UI/Common/PhotoCollection/EasterEgg_PageNumber.h"
#include "game/UI/Common/PhotoCollection/EasterEgg_Tab.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/Controller/Book/BookRig.h"

using namespace BookTest;

namespace {

class BookPageNumberTest : public BookRig {
protected:
    // Makes one button for each paper from 1 up, with keys "Key1", "Key2" and so on, and records
    // in `resets` the paper number that each ResetRedPointEvent carries. The row has no
    // controller, so the group is tested alone.
    BookPageNumberGroup* Row(int buttons) {
        auto* group = AddPageNumbers(nullptr);
        for (int paper = 1; paper <= buttons; ++paper)
            group->AddPageTextNumber(BookPageNumberData("Key" + std::to_string(paper), paper),
                                     Engine::Callback<int>::Make(group, [](int) {}));
        group->ResetRedPointEvent.Add(
            Engine::Callback<int>::Make(&resets, [this](int p) { resets.push_back(p); }));
        return group;
    }
    // Papers reported as left, in order. GoogleTest builds a new fixture for each test, so it
    // starts empty.
    std::vector<int> resets;
};

TEST_F(BookPageNumberTest, SwitchingTellsWhichPaperWasLeft) {
    auto* group = Row(3);
    group->SwitchPageNumber(2);
    EXPECT_TRUE(resets.empty()) << "nothing was on show before";
    EXPECT_TRUE(group->Get(2)->IsCurrent());
    EXPECT_FALSE(group->Get(1)->IsCurrent());
    group->SwitchPageNumber(3);
    EXPECT_EQ(resets, std::vector<int>{2});
    EXPECT_TRUE(group->Get(3)->IsCurrent());
    EXPECT_FALSE(group->Get(2)->IsCurrent());
    // The group does not compare the new paper with the old one: 3 is reported as left although it
    // stays on show, so a listener must cope with a reset for the current paper.
    group->SwitchPageNumber(3);
    EXPECT_EQ(resets, (std::vector<int>{2, 3})) << "the same paper again still counts as left";
}

TEST_F(BookPageNumberTest, ButtonsAreMadeOnceHiddenFromAPaperOnAndKeepTheirFirstKey) {
    auto* group = Row(5);
    // Paper 3 carries page 5, the higher page of its spread: 2 * 3 - 1.
    EXPECT_EQ(group->Get(3)->PageNumber, 5);
    group->SwitchPageNumber(4);
    // Removing from 3 hides papers 3, 4 and 5 but keeps their objects, so Get still returns them.
    // Paper 4 was current and has to lose that mark as it is hidden.
    group->RemovePageNumber(3);
    for (int paper = 1; paper <= 5; ++paper) {
        EXPECT_EQ(group->Get(paper)->gameObject()->activeSelf(), paper < 3) << paper;
        EXPECT_FALSE(group->Get(paper)->IsCurrent() && paper >= 3) << paper;
    }
    // The paper number alone picks the button. The new key "Other" is dropped, and GetTargetKey(4)
    // goes on giving "Key4".
    BookPageNumber* again = group->CreateOrGetPageNumber(BookPageNumberData("Other", 4));
    EXPECT_EQ(again, group->Get(4)) << "the hidden button comes back, not a new one";
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(group->GetTargetKey(4), "Key4");
    EXPECT_EQ(group->GetTargetKey(9), "");
    // Papers 1 and 2 were never hidden and 4 has come back, which makes 3. The hidden buttons 3
    // and 5 and the inactive template are not counted.
    EXPECT_EQ(group->FindComponents<BookPageNumber>().size(), 3u);
}

TEST_F(BookPageNumberTest, RedPointsFollowTheirValues) {
    auto* group = AddPageNumbers(nullptr);
    auto* button = group->CreateOrGetPageNumber(BookPageNumberData("", 1));
    auto* dot = Engine::GameObject::Create("Dot", button->transform());
    button->m_objRedPoint = dot;
    // The count sits under the dot, so hiding the dot hides the number with it.
    button->m_textRedPoint =
        Engine::GameObject::Create("Count", dot->transform())->AddComponent<Engine::Text>();
    button->SetChangeValue(2);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(button->m_textRedPoint->text(), "2");
    button->SetChangeValue(0);
    EXPECT_FALSE(dot->activeSelf());
    // The text is written even when the dot goes off, so no old count is left behind for the next
    // time it shows.
    EXPECT_EQ(button->m_textRedPoint->text(), "0");
}

TEST_F(BookPageNumberTest, EasterEggButtonsAndTabsCountTheirOwnUpdates) {
    using Tarn::UI::PhotoUpdateEvent;
    using Tarn::UI::PhotoUpdateType;
    auto* go = Engine::GameObject::Create("Egg");
    auto* egg = go->AddComponent<Tarn::UI::EasterEgg_PageNumber>();
    egg->m_objRedPoint = Engine::GameObject::Create("Dot", go->transform());
    egg->Init("Ch1");
    // The second Init changes nothing: the button keeps listening for "Ch1", which is why the
    // "Ch2" update below leaves its dot off.
    egg->Init("Ch2");  // bound once
    auto* tabGo = Engine::GameObject::Create<Engine::RectTransform>("Tab");
    auto* tab = tabGo->AddComponent<Tarn::UI::EasterEgg_Tab>();
    tab->m_objRedPoint = Engine::GameObject::Create("TabDot", tabGo->transform());
    tab->Init();
    auto raise = [](PhotoUpdateType type, std::string group, int value) {
        Tarn::Utilities::DomainEvents::Raise(
            std::make_shared<PhotoUpdateEvent>(type, std::move(group), value));
    };
    raise(PhotoUpdateType::EasterEgg_PageNumber, "Ch2", 3);
    EXPECT_FALSE(egg->m_objRedPoint->activeSelf());
    raise(PhotoUpdateType::EasterEgg_PageNumber, "Ch1", 3);
    EXPECT_TRUE(egg->m_objRedPoint->activeSelf());
    // Both listeners hear the same event class, so the update type has to keep them apart: a
    // page-number update must not light the tab.
    EXPECT_FALSE(tab->m_objRedPoint->activeSelf());
    raise(PhotoUpdateType::EasterEgg_Tab, "", 4);
    EXPECT_TRUE(tab->m_objRedPoint->activeSelf());
}

TEST_F(BookPageNumberTest, ASelectedTabRisesByItsOffset) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Tab");
    // Placed before Init, since this is the position the tab must come back to. Selecting gives
    // 100 + 12 = 112 and deselecting gives 100 again, so the offset does not add up over repeated
    // selections.
    go->transform()->SetLocalPosition({40, 100, 0});
    auto* tab = go->AddComponent<Tarn::UI::PhotoCollection_Tab>();
    tab->m_offsetY = 12;
    tab->PhotoType = Tarn::PhotographySystem::PhotoType::Landscape;
    int jumps = 0;
    // Listens to the page-jump event next to the collection's own one, to show that a click raises
    // the second and leaves the first silent.
    tab->ClickEvent.Add(Engine::Callback<int>::Make(&jumps, [&](int) { ++jumps; }));
    std::vector<Tarn::PhotographySystem::PhotoType> clicked;
    tab->ClickEvent_PhotoCollection.AddListener(Engine::Callback<Tarn::PhotographySystem::PhotoType>::Make(
        &clicked, [&](Tarn::PhotographySystem::PhotoType t) { clicked.push_back(t); }));
    tab->Init();
    tab->SetIsSelected(true);
    EXPECT_EQ(go->transform()->localPosition(), Engine::Vector3(40, 112, 0));
    tab->SetIsSelected(false);
    EXPECT_EQ(go->transform()->localPosition(), Engine::Vector3(40, 100, 0));
    Engine::PointerEventData e;
    // The handler is called directly, so the test needs no raycast or event system.
    tab->OnPointerClick(e);
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(jumps, 0) << "a collection tab does not jump pages";
}

}  // namespace
