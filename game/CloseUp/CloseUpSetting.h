#pragma once
// The branch's close-ups.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/CloseUp/CloseUpInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn {

class CloseUpGroup : public Settings::GroupBase<CloseUpInfo> {
public:
    static void Reflect(Engine::TypeBuilder<CloseUpGroup>& t);
};

class CloseUpSetting : public Settings::SettingBase<CloseUpGroup, CloseUpInfo> {
public:
    std::string_view GetTypeName() const override { return "CloseUpSetting"; }
    void SyncData() override { SyncGroupNames(); }

    // Seconds between the camera starting to turn and the view transition into the close-up.
    float transitionStartDelay = 0.5f;

    // The row's points; for no key the points of every row in table order, duplicates kept; a
    // key outside the table has none.
    std::vector<std::string> GetRelatedNPKeys(std::optional<std::string_view> closeupKey);

    static void Reflect(Engine::TypeBuilder<CloseUpSetting>& t);
};

inline const Engine::AutoRegister<CloseUpSetting> kCloseUpSettingType;

}  // namespace Tarn
