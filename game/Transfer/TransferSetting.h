/*
 * Binds the generic settings templates to transfers: the setting holds groups, the groups hold
 * TransferInfo rows, and TransferManager looks rows up here by key.
 */
#pragma once
// The branch's transfers.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"
#include "game/Transfer/TransferInfo.h"

namespace Tarn {

class TransferGroup : public Settings::GroupBase<TransferInfo> {
public:
    static void Reflect(Engine::TypeBuilder<TransferGroup>& t);
};

class TransferSetting : public Settings::SettingBase<TransferGroup, TransferInfo> {
public:
    std::string_view GetTypeName() const override { return "TransferSetting"; }
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<TransferSetting>& t);
};

// Registers the type during static initialisation; being inline, it is one object however many
// sources include this header.
inline const Engine::AutoRegister<TransferSetting> kTransferSettingType;

}  // namespace Tarn
