#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Flags/FlagManager.h"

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
    World::Get().Tick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    animator->SetBool("Open", true);
    World::Get().RunFor(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_EQ(0u, log.Count(LogType::Error));
    EXPECT_EQ(0u, log.Count(LogType::Warning)) << testing::PrintToString(log.Messages());
}
