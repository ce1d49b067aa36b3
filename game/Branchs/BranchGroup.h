#pragma once
// Where one branch's bundle of settings tables is found.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Branchs/Branch.h"

namespace Tarn::Branchs {

class BranchGroup {
public:
    Branchs::Branch Branch = Branchs::Branch::Unknown;
    std::string Path;  // the address of the branch's BranchInfo

    static void Reflect(Engine::TypeBuilder<BranchGroup>& t);
};

}  // namespace Tarn::Branchs
