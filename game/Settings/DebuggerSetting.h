#pragma once
// Start-up switches and debug overlays; Mode chooses the branch whose settings and save data
// are used.
#include <memory>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Branchs/Branch.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/GameFlow/GameFlowId.h"

namespace Tarn::Settings {

class DebuggerSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "DebuggerSetting"; }

    bool IsShowLogo = true;
    bool IsShowMenu = true;  // false goes straight into the game
    bool IsShowText = true;
    Branchs::Branch Mode = Branchs::Branch::Production;
    bool IsRecordPlayerData = true;  // the save store writes its file
    bool IsShowGameFlowList = false;
    bool IsShowRaycastTarget = false;
    bool IsShowBackTarget = false;
    bool IsShowGamepadDebug = false;
    // Where a start without save writing and the debug restart begin (0: nowhere).
    std::shared_ptr<GameFlow::GameFlowId> DebugGameFlowId = std::make_shared<GameFlow::GameFlowId>();
    bool IsShowLogReport = false;  // not read
    std::shared_ptr<Common::BuildSetting> BuildSetting;

    static void Reflect(Engine::TypeBuilder<DebuggerSetting>& t);
};

inline const Engine::AutoRegister<DebuggerSetting> kDebuggerSettingType;

}  // namespace Tarn::Settings
