/*
 * Declares the talk table as a thin layer over the generic group and setting bases, and registers
 * its type.
 */
#pragma once
// The branch's talks.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"
#include "game/Talk/TalkInfo.h"

namespace Tarn {

class TalkGroup : public Settings::GroupBase<TalkInfo> {
public:
    static void Reflect(Engine::TypeBuilder<TalkGroup>& t);
};

class TalkSetting : public Settings::SettingBase<TalkGroup, TalkInfo> {
public:
    std::string_view GetTypeName() const override { return "TalkSetting"; }
    // Gives the rows their group's name, the middle part of a talk's key.
    void SyncData() override { SyncGroupNames(); }

    static void Reflect(Engine::TypeBuilder<TalkSetting>& t);
};

inline const Engine::AutoRegister<TalkSetting> kTalkSettingType;

}  // namespace Tarn
