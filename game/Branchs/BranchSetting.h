#pragma once
// The branch list: one row per branch, each naming the address of that branch's tables.
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Branchs/BranchGroup.h"

namespace Tarn::Branchs {

class BranchSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BranchSetting"; }

    std::vector<BranchGroup> Infos;

    static void Reflect(Engine::TypeBuilder<BranchSetting>& t);
};

inline const Engine::AutoRegister<BranchSetting> kBranchSettingType;

}  // namespace Tarn::Branchs
