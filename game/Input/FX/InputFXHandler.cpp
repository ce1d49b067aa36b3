/*
 * Lends out click effects from a queue of idle ones, after checking the event against the current
 * state in a rule table. Init has to succeed first, since Get and Create do nothing while
 * m_canPlay is false. Play draws from the queue through Get, which has Create build an effect when
 * none is idle, and a finished effect rejoins the queue through Recycle.
 */
#include "game/Input/FX/InputFXHandler.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace Tarn::Inputs::FX {

// Rows: Click, DragEnd, ZoomEnd; columns: Default, Panorama.
const bool InputFXHandler::s_ruleMatrix[3][2] = {
    {true, true},
    {true, false},
    {false, false},
};

void InputFXHandler::Init(Engine::Transform* root, Engine::Camera*) {
    // Cleared before the checks, so a repeated Init that fails also stops a pool that worked
    // before.
    m_canPlay = false;
    if (Base.empty() || !Engine::Addressables::Exists(Base)) {
        Engine::Debug::LogError(
            Engine::Format("[InputFXHandler] no effect template \"{0}\": this pool plays no effect", Base));
        return;
    }
    if (!root) {
        Engine::Debug::LogError("[InputFXHandler] no root for the effects: this pool plays no effect");
        return;
    }
    m_root = root;
    m_canPlay = true;
}

bool InputFXHandler::IsFXPlayable(InputFXEvent event) const {
    const int e = static_cast<int>(event), s = static_cast<int>(m_state);
    // An event or state outside the table plays nothing; DragEnd (1) in state 1 reads the second
    // value of {true, false} and is refused.
    return e >= 0 && e < 3 && s >= 0 && s < 2 && s_ruleMatrix[e][s];
}

InputFX* InputFXHandler::Play(InputFXEvent event, Engine::Vector3 point) {
    if (!IsFXPlayable(event)) return nullptr;
    InputFX* fx = Get();
    if (fx) fx->Play(point);
    return fx;
}

InputFX* InputFXHandler::Get() {
    if (!m_canPlay) return nullptr;
    while (true) {
        if (m_pools.empty()) {
            Create();
            // Create queues its effect on success, so a queue still empty here means it failed.
            if (m_pools.empty()) return nullptr;
        }
        Engine::Ref<InputFX> fx = m_pools.front();
        m_pools.pop_front();
        if (InputFX* live = fx.get()) return live;  // skip effects destroyed from outside
    }
}

void InputFXHandler::Create() {
    if (!m_canPlay) return;
    Engine::Transform* root = m_root.get();
    Engine::GameObject* go = Engine::Addressables::InstantiateSync(Base, root);
    InputFX* fx = go ? go->GetComponent<InputFX>() : nullptr;
    if (!fx) {
        Engine::Debug::LogError(Engine::Format("[InputFXHandler] \"{0}\" is not an effect template", Base));
        if (go) Engine::Object::Destroy(go);
        // Switches the pool off so later clicks don't instantiate and log the same failure again.
        m_canPlay = false;
        return;
    }
    ++m_counter;
    go->SetName(Engine::Format("InputFX_{0:00}", m_counter));
    fx->RecycleAction.Add(Engine::Callback<InputFX*>::Bind<&InputFXHandler::Recycle>(this));
    // A new effect is queued like a finished one, and Get then takes it from the front.
    Recycle(fx);
}

void InputFXHandler::Recycle(InputFX* fx) {
    if (!fx) return;
    if (Engine::Transform* root = m_root.get()) fx->transform()->SetParent(root, false);
    m_pools.push_back(Engine::Ref<InputFX>(fx));
}

void InputFXHandler::Clear() {
    // Only idle effects are in the queue; one still playing is not destroyed here and rejoins when
    // it ends.
    for (const auto& fx : m_pools)
        if (InputFX* live = fx.get()) Engine::Object::Destroy(live->gameObject());
    m_pools.clear();
    m_counter = 0;
}

void InputFXHandler::Reflect(Engine::TypeBuilder<InputFXHandler>& t) {
    t.Field("Base", &InputFXHandler::Base);
}

}  // namespace Tarn::Inputs::FX
