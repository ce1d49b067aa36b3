/*
 * Checks the demo pack's photo setting first as loaded data, then through PhotoManager, which is
 * initialised from that same setting. The icons the manager returns must be the very sprites the
 * setting holds, and the window's row must load its own background.
 */
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "game/Photo/PhotoManager.h"
#include "game/Photo/PhotoSetting.h"

using namespace Engine;

TEST(DemoPhotoSpritesTest, TheWindowGroupReadsItsIconsAndTheWindowItsBackground) {
    LogCapture log;
    ASSERT_TRUE(ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    auto setting =
        Addressables::LoadAssetSync<Tarn::PhotoSetting>("Settings/Branchs/Production/PhotoSetting.asset");
    ASSERT_NE(nullptr, setting);
    // One group a chapter: the Study's window and the lighthouse's lamp.
    ASSERT_EQ(2u, setting->Groups.size());
    EXPECT_EQ("Ch2", setting->Groups[1].Group);
    ASSERT_EQ(1u, setting->Groups[1].Infos.size());
    EXPECT_EQ("NPO/Ch2/Lamp", setting->Groups[1].Infos[0].NP);
    const Tarn::PhotoGroup& group = setting->Groups[0];
    for (const auto* icon : {&group.Icon_Current, &group.Icon_NotCurrent}) {
        ASSERT_NE(nullptr, *icon);
        ASSERT_NE(nullptr, (*icon)->texture());
        EXPECT_EQ(16, (*icon)->texture()->width());
    }
    // Guards against both states of the icon being bound to one sprite, which the size check alone
    // would let through.
    EXPECT_NE(group.Icon_Current, group.Icon_NotCurrent);
    EXPECT_EQ("Sprites/Photo/Icon_Ch1_Current", Addressables::AddressOf(group.Icon_Current.get()));

    // The album indexes the icons by group; the window's row loads its background.
    ASSERT_TRUE(Tarn::PhotoManager::I()->Init(*setting));
    const auto* icons = Tarn::PhotoManager::I()->GetIcons("Ch1");
    ASSERT_NE(nullptr, icons);
    ASSERT_EQ(2u, icons->size());
    // The order is part of the contract: the current icon is at index 0, the other at 1.
    EXPECT_EQ(group.Icon_Current, (*icons)[0]);
    EXPECT_EQ(group.Icon_NotCurrent, (*icons)[1]);
    ASSERT_EQ(1u, group.Infos.size());
    auto background = group.Infos[0].LoadSprite();
    ASSERT_NE(nullptr, background);
    // The print the preview's 800 x 450 photo lies on.
    EXPECT_EQ(880, background->rect().width);
    // The border is even on both axes: (880 - 800) / 2 = 40 across and (530 - 450) / 2 = 40 down
    // for a centred photo.
    EXPECT_EQ(530, background->rect().height);
    EXPECT_EQ(0u, log.Count(LogType::Error)) << testing::PrintToString(log.Messages());
}
