#pragma once
// A flag, looked up by "Flag/<group>/<target>". Every flag key the content uses is a row.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Flag {

class FlagInfo : public Settings::InfoBase {
public:
    FlagInfo() : InfoBase(Settings::BaseType::Flag) {}
    explicit FlagInfo(std::string target) : InfoBase(Settings::BaseType::Flag, std::move(target)) {}

    static void Reflect(Engine::TypeBuilder<FlagInfo>& t);
};

}  // namespace Tarn::Flag
