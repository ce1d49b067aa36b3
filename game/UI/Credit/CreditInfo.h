#pragma once
// One row of the credits: its place, the title and the member's name.
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

struct CreditInfo {
    int Index = 0;
    std::string Title;
    std::string Member;

    static void Reflect(Engine::TypeBuilder<CreditInfo>& t);
};

}  // namespace Tarn::UI
