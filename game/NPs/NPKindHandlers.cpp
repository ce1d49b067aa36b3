// The two kinds of point handler (registered with the manager's components).
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/NPs/NPCHandler.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"

namespace Tarn {

void NPCHandler::Reflect(Engine::TypeBuilder<NPCHandler>& t) {
    t.Base<NPHandlerBase>();
    t.Field("m_key", &NPCHandler::m_key);
}

// The row is fetched from the manager by m_key on each call, so a changed key takes effect at
// once.
const NPInfo& NPCHandler::Info() const {
    return NPManager::I()->GetNPInfo(m_key);
}

// A handler without a key logs the tap and stops, so neither the manager nor ClickEvent receives
// it. A click counter has already counted the tap by then, because OnClick asks it first.
void NPCHandler::InvokeClickEvent() {
    Engine::Debug::Log(Engine::Format("# Click NPC: {0}", m_key));
    if (m_key.empty()) return;
    NPHandlerBase::InvokeClickEvent();
}

void NPOHandler::Reflect(Engine::TypeBuilder<NPOHandler>& t) {
    t.Base<NPHandlerBase>();
    t.Field("m_key", &NPOHandler::m_key);
}

const NPInfo& NPOHandler::Info() const {
    return NPManager::I()->GetNPInfo(m_key);
}

// Same key guard as NPCHandler, with its own log label.
void NPOHandler::InvokeClickEvent() {
    Engine::Debug::Log(Engine::Format("# Click NPO: {0}", m_key));
    if (m_key.empty()) return;
    NPHandlerBase::InvokeClickEvent();
}

}  // namespace Tarn
