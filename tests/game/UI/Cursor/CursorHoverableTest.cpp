// What hoverables report to the software cursor.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UI/Cursor/UICursorHoverable.h"
#include "tests/FreshWorld.h"

using namespace Tarn;
using UI::CursorTarget;

namespace {

class CursorHoverableTest : public TarnTest::FreshWorld {};

// Locks and unlocks have to come in pairs. After one lock, an unlock brings NPO_Grab back; after
// two locks in a row, one unlock still leaves Unknown.
TEST_F(CursorHoverableTest, LockHidesTheTargetAndASecondLockLosesIt) {
    auto* h = Engine::GameObject::Create("Box")->AddComponent<UI::CursorHoverableBehaviour>();
    h->SetHoverObjectType(CursorTarget::NPO_Grab);
    h->LockCursor();
    EXPECT_EQ(CursorTarget::Unknown, h->GetCursorTarget(nullptr));
    h->UnlockCursor();
    EXPECT_EQ(CursorTarget::NPO_Grab, h->GetCursorTarget(nullptr));
    h->LockCursor();
    h->LockCursor();
    h->UnlockCursor();
    EXPECT_EQ(CursorTarget::Unknown, h->GetCursorTarget(nullptr));
}

TEST_F(CursorHoverableTest, AnImageFadedOutByItsParentsGroupOffersNothing) {
    auto* panel = Engine::GameObject::Create("Panel");
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    auto* icon = Engine::GameObject::Create("Icon");
    icon->transform()->SetParent(panel->transform());
    auto* image = icon->AddComponent<Engine::Image>();
    // Switched off before the hoverable is added, so that it wakes with its image set and its
    // parent in place.
    icon->SetActive(false);
    auto* h = icon->AddComponent<UI::UICursorHoverable>();
    h->targetImage = Engine::Ref<Engine::Image>(image);
    h->CursorTarget = CursorTarget::UI_Finger;
    icon->SetActive(true);  // the group is found when the component wakes
    ASSERT_TRUE(h->m_isImpactByCanvasGroup());
    EXPECT_EQ(CursorTarget::UI_Finger, h->GetCursorTarget(nullptr));
    // The alpha is read at the time of each question, so nobody has to tell the hoverable about a
    // fade. Any visible alpha will do: 0.3 already gives the target back.
    group->SetAlpha(0);
    EXPECT_EQ(CursorTarget::Unknown, h->GetCursorTarget(nullptr));
    group->SetAlpha(0.3f);
    EXPECT_EQ(CursorTarget::UI_Finger, h->GetCursorTarget(nullptr)) << "back without any call";
    // The group is still at 0.3 here, so the disabled image is a reason of its own to offer
    // nothing.
    image->SetEnabled(false);
    EXPECT_EQ(CursorTarget::Unknown, h->GetCursorTarget(nullptr));
}

}  // namespace
