#include "game/NPs/NPManager.h"

#include "engine/core/Debug.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Talk/TalkStep.h"

namespace Tarn {

void NPManager::Register(NPHandlerBase* handler) {
    if (!handler) return;
    m_handlers[handler->Key()] = Engine::Ref<NPHandlerBase>(handler);
    if (m_pendingAnimation && m_pendingAnimation->Key == handler->Key()) {
        NPAnimationParam pending = *m_pendingAnimation;
        m_pendingAnimation.reset();
        PlayAnimation(pending);
    }
}

void NPManager::Unregister(NPHandlerBase* handler) {
    if (!handler) return;
    auto it = m_handlers.find(handler->Key());
    if (it != m_handlers.end() && (it->second == handler || !it->second)) m_handlers.erase(it);
}

NPHandlerBase* NPManager::GetHandler(std::string_view key) const {
    auto it = m_handlers.find(key);
    if (it == m_handlers.end() || !it->second) {
        Engine::Debug::LogWarning("[NPManager] no handler for NP " + std::string(key));
        return nullptr;
    }
    return it->second.get();
}

Engine::Tween NPManager::DoFocus(std::string_view key, bool isTween, float time,
                                 std::function<void()> fnComplete) {
    (void)isTween;
    (void)time;
    NPHandlerBase* handler = GetHandler(key);
    if (!handler) {
        if (fnComplete) fnComplete();
        return {};
    }
    // Turning needs the view manager; until then the turn is immediate.
    if (fnComplete) fnComplete();
    return {};
}

void NPManager::PlayAnimation(const NPAnimationParam& param) {
    if (param.Value.empty()) return;
    auto it = m_handlers.find(param.Key);
    NPHandlerBase* handler = it == m_handlers.end() ? nullptr : it->second.get();
    if (!handler) {
        m_pendingAnimation = param;
        return;
    }
    if (param.Mode == NPAnimationMode::StateName)
        handler->PlayStateAnimator(param.Value);
    else if (param.Mode == NPAnimationMode::SetTrigger)
        handler->PlayTransferAnimator(param.Value);
}

void NPManager::ShowChoice(const TalkStep& step, std::function<void()> callback) {
    std::string key = step.NPKey;
    std::vector<TalkOption> options = step.Options;
    DoFocus(key, true, -1, [key, options, callback = std::move(callback)] {
        if (NPHandlerBase* handler = NPManager::I()->GetHandler(key)) handler->ShowChoice(options, callback);
    });
}

}  // namespace Tarn
