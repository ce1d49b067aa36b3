/*
 * Follows one drawer of the demo pack from its template to an open drawer, through the links that
 * content alone sets up. The pack is mounted and the flags initialised before the template is
 * instantiated, then a click is raised on its point and the animator is watched going from Closed
 * to Open.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/DeskDrawer.h"
#include "game/NPs/NPOHandler.h"
#include "game/NPs/NPShakeTarget.h"

using namespace Engine;

TEST(DemoPackTest, TheDrawerTemplateOpensThroughItsAnimator) {
    LogCapture log;
    ASSERT_TRUE(ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    Tarn::Flag::FlagManager::I()->Init();
    GameObject* drawer = Addressables::InstantiateSync("Templates/Ch1/Drawer");
    ASSERT_NE(nullptr, drawer);
    EXPECT_NE(nullptr, drawer->transform()->Find("Handle"));
    auto* animator = drawer->GetComponent<Animator>();
    ASSERT_NE(nullptr, animator);
    // One frame is run before the animator is asked which state it is in.
    World::Get().Tick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    // The point's click reaches the drawer through the content-bound listener.
    auto* np = drawer->GetComponent<Tarn::NPOHandler>();
    ASSERT_NE(nullptr, np);
    np->ClickEvent.Invoke(np);
    EXPECT_TRUE(drawer->GetComponent<Tarn::DeskDrawer>()->IsOpened());
    // The drawer counts as opened as soon as the click returns, while the animator is given a
    // second to arrive in its Open state.
    World::Get().RunFor(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Its shake reads the shared variable and its own inline values.
    auto* shake = drawer->GetComponent<Tarn::NPShakeTarget>();
    ASSERT_NE(nullptr, shake);
    // UseConstant tells the sources apart: false takes the position shake from the shared
    // variable, true takes the rotation shake from the inline values.
    EXPECT_FALSE(shake->m_positionShake.UseConstant);
    EXPECT_FLOAT_EQ(0.4f, shake->m_positionShake.Value().duration);
    EXPECT_EQ(12, shake->m_positionShake.Value().vibito);
    EXPECT_TRUE(shake->m_rotationShake.UseConstant);
    EXPECT_FLOAT_EQ(4, shake->m_rotationShake.Value().strength.y);
    EXPECT_EQ(0u, log.Count(LogType::Error));
    EXPECT_EQ(0u, log.Count(LogType::Warning)) << testing::PrintToString(log.Messages());
}
