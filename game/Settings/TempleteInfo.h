#pragma once
// The row of the pattern table: two free strings.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Settings {

class TempleteInfo : public InfoBase {
public:
    TempleteInfo() : InfoBase(BaseType::Unknown) {}

    std::string Param1;
    std::string Param2;

    static void Reflect(Engine::TypeBuilder<TempleteInfo>& t);
};

}  // namespace Tarn::Settings
