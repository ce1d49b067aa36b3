#include "game/NPs/NPManager.h"

#include "engine/core/Debug.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/Main.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Talk/TalkStep.h"
#include "game/View/View.h"
#include "game/View/ViewExtension_CameraFocus.h"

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

void NPManager::UpdateHandler(std::string_view key) {
    auto it = m_handlers.find(key);
    if (it == m_handlers.end()) return;
    if (NPHandlerBase* handler = it->second.get()) handler->Show(true, m_chapter);
}

void NPManager::SetColliderActive(std::string_view key, bool enabled) {
    auto it = m_handlers.find(key);
    if (it == m_handlers.end()) return;
    if (NPHandlerBase* handler = it->second.get()) handler->SetCollisionActive(enabled);
}

void NPManager::CheckActionAndSetColliderActive(std::string_view key) {
    auto it = m_handlers.find(key);
    NPHandlerBase* handler = it == m_handlers.end() ? nullptr : it->second.get();
    if (!handler) return;
    bool waited = false;
    if (Main::IsAwakened() && !Main::IsDestroyed())
        if (GameFlow::GameFlowBase* flow = Main::I()->Gameflow())
            waited = flow->IsCurrentFlow(GameFlow::GameFlowType::NP_Click, key);
    handler->SetCollisionActive(handler->skipColliderCheck || waited);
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
    NPHandlerBase* handler = GetHandler(key);
    Engine::Transform* lookAt = handler ? handler->LookAtPos() : nullptr;
    if (!lookAt) {
        if (fnComplete) fnComplete();
        return {};
    }
    const Controllers::ControllerSetting& s = Controllers::CameraController::setting();
    Panoramas::PanoramaManager* panoramas = Panoramas::PanoramaManager::I();
    View* view = panoramas ? panoramas->View() : nullptr;
    // No panorama to turn (a close-up scene, a headless run): the point is faced as it is.
    if (!view) {
        if (fnComplete) fnComplete();
        return {};
    }
    Engine::Tween tween =
        isTween && time == -1
            ? ViewExtension_CameraFocus::DoFocus_LockBlock(view, *lookAt, s.FocusAngleSpeed, s.FocusEase)
            : ViewExtension_CameraFocus::DoFocusWithTime(view, *lookAt, isTween ? time : 0, s.FocusEase);
    // A panorama view that is not showing only keeps the pose and gives the shared empty tween,
    // which never completes: the caller goes on at once instead of waiting for nothing.
    if (!tween.IsActive()) {
        if (fnComplete) fnComplete();
        return tween;
    }
    if (fnComplete) tween.OnComplete(std::move(fnComplete));
    return tween;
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
