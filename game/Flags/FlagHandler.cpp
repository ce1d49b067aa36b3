/*
 * Registers a component whose single reflected field, m_key, holds a flag key; nothing here reads
 * it.
 */
#include "game/Flags/FlagHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Flag {

namespace {
const Engine::RegisterComponent<FlagHandler> kFlagHandlerComponent;
}

void FlagHandler::Reflect(Engine::TypeBuilder<FlagHandler>& t) {
    t.Field("m_key", &FlagHandler::m_key);
}

}  // namespace Tarn::Flag
