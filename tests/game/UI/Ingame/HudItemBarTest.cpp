// The backpack bar of the demo's in-game root: its animator's hidden state keeps it out of sight
// and out of reach of taps.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Items/ItemStorageDisplayer.h"
#include "tests/game/UI/Ingame/HudFixture.h"

namespace {

using namespace Tarn;
using Tarn::Utilities::DomainEvents;
using HudItemBarTest = HudTest::HudFixture;

// One screen point links the steps: the toggle's place is stored while the bar is shown, then
// probed again after hiding and after showing it once more.
TEST_F(HudItemBarTest, AHiddenBarIsNotDrawnAndATapAtItsPlaceDoesNotReachIt) {
    Items::ItemStorageController* bar = UI::UIManager::I()->ItemStorage();
    ASSERT_NE(bar, nullptr);
    Items::ItemStorageDisplayer* view = bar->m_displayer.get();
    ASSERT_NE(view, nullptr);
    auto* raycaster = bar->GetComponent<Engine::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    auto* group = view->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Engine::Transform* toggle = view->transform()->Find("Toggle");
    ASSERT_NE(toggle, nullptr);
    // The names of the bar's objects a pointer at p reaches.
    auto hitsAt = [&](Engine::Vector2 p) {
        // The raycaster may also report objects outside the bar, so the hits are narrowed to those
        // under the displayer. An empty list means that the bar itself is out of reach.
        Engine::PointerEventData data;
        data.position = p;
        std::vector<Engine::RaycastResult> hits;
        raycaster->Raycast(data, hits);
        std::vector<std::string> names;
        for (const auto& h : hits)
            if (h.gameObject->transform()->IsChildOf(view->transform())) names.push_back(h.gameObject->name());
        return names;
    };
    auto toggleAt = [&] {
        // Computed anew at each call, since the toggle moves with the bar. Corners 0 and 2 lie
        // diagonally opposite, so half their sum is the centre: (0, 0) and (100, 40) give (50,
        // 20). The cast requires the toggle to have a RectTransform.
        auto corners = static_cast<Engine::RectTransform*>(toggle)->GetWorldCorners();
        return Engine::RectTransformUtility::WorldToScreenPoint(raycaster->eventCamera(),
                                                               (corners[0] + corners[2]) * 0.5f);
    };

    Tick();
    // The order matters: the flow is reported ready first, then an item is added because an empty
    // bar does not show, and only then is the bar requested.
    DomainEvents::Raise(Common::GameFlowInitCompleteEvent{});
    Items::ItemRepository::I()->AddItem(std::vector<std::string>{"Item/Ch1/Key"});
    DomainEvents::Raise(Items::RequestShowItemUIEvent{});
    Tick(2);
    ASSERT_EQ(view->CurrentState(), Items::ItemStorageDisplayer::ViewState::Show);
    EXPECT_EQ(group->alpha(), 1.0f);
    const Engine::Vector2 place = toggleAt();
    EXPECT_EQ(hitsAt(place), std::vector<std::string>{"Toggle"});

    DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    Tick(2);
    ASSERT_EQ(view->CurrentState(), Items::ItemStorageDisplayer::ViewState::Hide);
    // Alpha 0 alone would hide the bar but not keep taps from it, so the two input switches are
    // checked as well.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());
    EXPECT_LT(toggleAt().y, 0.0f) << "slid below the screen";
    // Both points are probed, the place where the toggle was and the place it has now, so a bar
    // that only moved or only faded would not pass.
    EXPECT_TRUE(hitsAt(place).empty());
    EXPECT_TRUE(hitsAt(toggleAt()).empty());

    DomainEvents::Raise(Items::RequestShowItemUIEvent{});
    Tick(2);
    // Uses the stored point, so the bar must be reachable again and also have returned to its
    // former position.
    EXPECT_EQ(hitsAt(place), std::vector<std::string>{"Toggle"}) << "back where it was";
}

}  // namespace
