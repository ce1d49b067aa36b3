#pragma once
// The Cursor_NPC row as the tables hold it.
#include "engine/reflection/Reflection.h"
#include "game/Masterdata/Runtime/Cursor_NPCBase.h"

namespace Tarn::Masterdata {

class Cursor_NPC : public Cursor_NPCBase {
public:
    static void Reflect(Engine::TypeBuilder<Cursor_NPC>& t);
};

}  // namespace Tarn::Masterdata
