/*
 * Registers the branch id and the table address of a BranchGroup row with the reflection system.
 */
#include "game/Branchs/BranchGroup.h"

namespace Tarn::Branchs {

void BranchGroup::Reflect(Engine::TypeBuilder<BranchGroup>& t) {
    t.Field("Branch", &BranchGroup::Branch);
    t.Field("Path", &BranchGroup::Path);
}

}  // namespace Tarn::Branchs
