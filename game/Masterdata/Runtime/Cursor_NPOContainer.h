#pragma once
// The object cursor-rule table. Nothing reads it while the game runs.
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "framework/MasterData/ArrayContainer.h"
#include "game/Masterdata/Runtime/Cursor_NPO.h"

namespace Tarn::Masterdata {

class Cursor_NPOContainer : public ArrayContainer<Cursor_NPO> {
public:
    std::string_view GetTypeName() const override { return "Cursor_NPOContainer"; }

    static void Reflect(Engine::TypeBuilder<Cursor_NPOContainer>& t);
};

inline const Engine::AutoRegister<Cursor_NPOContainer> kCursor_NPOContainerType;

}  // namespace Tarn::Masterdata
