#pragma once
// The Cursor_NPO row as the tables hold it.
#include "engine/reflection/Reflection.h"
#include "game/Masterdata/Runtime/Cursor_NPOBase.h"

namespace Tarn::Masterdata {

class Cursor_NPO : public Cursor_NPOBase {
public:
    static void Reflect(Engine::TypeBuilder<Cursor_NPO>& t);
};

}  // namespace Tarn::Masterdata
