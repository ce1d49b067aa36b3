#pragma once
// The close-up relations row as the tables hold it.
#include "engine/reflection/Reflection.h"
#include "game/Masterdata/Runtime/CloseupRelationsBase.h"

namespace Tarn::Masterdata {

class CloseupRelations : public CloseupRelationsBase {
public:
    static void Reflect(Engine::TypeBuilder<CloseupRelations>& t);
};

}  // namespace Tarn::Masterdata
