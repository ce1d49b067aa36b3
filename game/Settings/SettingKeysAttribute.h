#pragma once
// Authoring markers on fields of other settings: which table's keys a key picker offers
// (SettingKeysAttribute) and which fields hold photo group names (PhotoGroupsAttribute).
// Nothing reads them while the game runs.
#include "game/Settings/SettingType.h"

namespace Tarn::Settings {

struct SettingKeysAttribute {
    SettingType settingType = SettingType::Unknown;
    bool searchable = false;
    bool isNoKey = false;

    SettingKeysAttribute() = default;
    explicit SettingKeysAttribute(SettingType type, bool searchable = false, bool isNoKey = false)
        : settingType(type), searchable(searchable), isNoKey(isNoKey) {}
};

}  // namespace Tarn::Settings
