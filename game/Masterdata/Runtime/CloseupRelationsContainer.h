#pragma once
// The close-up relations table; the close-up settings table refers to it. Nothing reads it while the game
// runs.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "framework/MasterData/ArrayContainer.h"
#include "game/Masterdata/Runtime/CloseupRelations.h"

namespace Tarn::Masterdata {

class CloseupRelationsContainer : public ArrayContainer<CloseupRelations> {
public:
    std::string_view GetTypeName() const override { return "CloseupRelationsContainer"; }

    static void Reflect(Engine::TypeBuilder<CloseupRelationsContainer>& t);
};

inline const Engine::AutoRegister<CloseupRelationsContainer> kCloseupRelationsContainerType;

}  // namespace Tarn::Masterdata
