#pragma once
// A named group of interactive points.
#include "engine/reflection/Reflection.h"
#include "game/NPs/NPInfo.h"
#include "game/Settings/GroupBase.h"

namespace Tarn {

class NPGroup : public Settings::GroupBase<NPInfo> {
public:
    static void Reflect(Engine::TypeBuilder<NPGroup>& t);
};

}  // namespace Tarn
