/*
 * Registers the list of branch rows of a BranchSetting with the reflection system.
 */
#include "game/Branchs/BranchSetting.h"

namespace Tarn::Branchs {

void BranchSetting::Reflect(Engine::TypeBuilder<BranchSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Infos", &BranchSetting::Infos);
}

}  // namespace Tarn::Branchs
