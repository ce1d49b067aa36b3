#pragma once
// The character cursor-rule table. Nothing reads it while the game runs.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "framework/MasterData/ArrayContainer.h"
#include "game/Masterdata/Runtime/Cursor_NPC.h"

namespace Tarn::Masterdata {

class Cursor_NPCContainer : public ArrayContainer<Cursor_NPC> {
public:
    std::string_view GetTypeName() const override { return "Cursor_NPCContainer"; }

    static void Reflect(Engine::TypeBuilder<Cursor_NPCContainer>& t);
};

inline const Engine::AutoRegister<Cursor_NPCContainer> kCursor_NPCContainerType;

}  // namespace Tarn::Masterdata
