/*
 * Registers the layout handler as a component and lists its key, and the two strings of a layout
 * slot reference, for reflection.
 */
#include "game/Layout/LayoutHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Layout/LayoutSlotInfo.h"

namespace Tarn::Layout {

namespace {
// Constructing this object does the registering; nothing needs to refer to it.
const Engine::RegisterComponent<LayoutHandler> kLayoutHandlerComponent;
}

void LayoutHandler::Reflect(Engine::TypeBuilder<LayoutHandler>& t) {
    t.Field("m_key", &LayoutHandler::m_key);
}

void LayoutSlotInfo::Reflect(Engine::TypeBuilder<LayoutSlotInfo>& t) {
    t.Field("LayoutKey", &LayoutSlotInfo::LayoutKey);
    t.Field("LayoutPosition", &LayoutSlotInfo::LayoutPosition);
}

}  // namespace Tarn::Layout
