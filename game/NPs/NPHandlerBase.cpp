/*
 * Carries a tap on a point from the input layer to NPManager and carries out what is then asked of
 * the point. OnClick lets the click counter claim the tap, and otherwise InvokeClickEvent passes
 * it to the manager. Camera turns, responses, choices and animations are separate calls that look
 * up their component among the children and mostly do nothing when it is absent.
 * RegisterAndUpdateDisplay adds the handler to the manager and OnDestroy removes it.
 */
#include "game/NPs/NPHandlerBase.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Registration.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/NPs/NPAnimatorHandler.h"
#include "game/NPs/NPClickCounter.h"
#include "game/NPs/NPLayoutHandler.h"
#include "game/NPs/NPLookAtPos.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPResponseBase.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Talk/TalkChoice.h"
#include "game/Transfer/TransferAnimator.h"
#include "game/View/View.h"
#include "game/View/ViewExtension_CameraFocus.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPLookAtPos> kNPLookAtPosComponent;
}  // namespace

void NPHandlerBase::Reflect(Engine::TypeBuilder<NPHandlerBase>& t) {
    t.Base<Common::ActiveHandlerBase>();
    t.Field("IsLookAtTarget", &NPHandlerBase::IsLookAtTarget);
    t.Field("IsCheckAndActiveCollider", &NPHandlerBase::IsCheckAndActiveCollider);
    t.Field("m_wildCardResponses", &NPHandlerBase::m_wildCardResponses);
    t.Field("ClickEvent", &NPHandlerBase::ClickEvent);
    t.Field("FocusEvent", &NPHandlerBase::FocusEvent);
}

// Caches the marker and counter found on active children, so it has to run again when the
// displayed group changes. Otherwise taps and camera turns would keep using those of the earlier
// group.
void NPHandlerBase::CheckActiveChangers() {
    m_lookAtPos = Engine::Ref<NPLookAtPos>(GetComponentInChildren<NPLookAtPos>(false));
    m_counter = Engine::Ref<NPClickCounter>(GetComponentInChildren<NPClickCounter>(false));
}

Engine::Transform* NPHandlerBase::LookAtPos() const {
    if (NPLookAtPos* marker = m_lookAtPos.get()) return marker->transform();
    // Before the first group change (or without groups) the active marker among the children.
    if (auto* marker = GetComponentInChildren<NPLookAtPos>(false)) return marker->transform();
    return transform();
}

void NPHandlerBase::OnClick() {
    NPClickCounter* counter = m_counter.get();
    if (!counter) counter = GetComponentInChildren<NPClickCounter>(false);
    // Asking the counter also counts the tap, so ask once per tap. The tap that reaches the target
    // returns early, and neither the manager nor ClickEvent sees it.
    if (counter && counter->CountCalculateCount()) {
        counter->Play(this);
        return;
    }
    InvokeClickEvent();
}

// The manager gets FocusEvent as a callback to run when it is ready, while ClickEvent fires as
// soon as its OnClick returns. When the camera has to turn first, ClickEvent therefore comes
// before FocusEvent. The Ref covers a handler destroyed during the wait.
void NPHandlerBase::InvokeClickEvent() {
    Engine::Ref<NPHandlerBase> self(this);
    NPManager::I()->OnClick(this, [self] {
        if (NPHandlerBase* h = self.get()) h->FocusEvent.Invoke();
    });
    ClickEvent.Invoke(this);
}

void NPHandlerBase::Init() {
    InitActiveGroup();
    m_talk = Engine::Ref<TalkChoice>(GetComponentInChildren<TalkChoice>(true));
}

void NPHandlerBase::RegisterAndUpdateDisplay() {
    NPManager::I()->Add(this);
}

void NPHandlerBase::OnDestroy() {
    NPManager::I()->Remove(this);
}

UI::CursorTarget NPHandlerBase::GetCursorTarget(Engine::GameObject*) {
    return NPManager::I()->GetCursorTarget(Key());
}

Engine::Tween NPHandlerBase::DoFocus(bool isTween, float time, std::function<void()> fnComplete) {
    Engine::Transform* lookAt = LookAtPos();
    const Controllers::ControllerSetting& s = Controllers::CameraController::setting();
    // The destroyed check comes before I(), so a turn requested during teardown does not ask for a
    // panorama manager that is gone.
    Panoramas::PanoramaManager* panoramas =
        Panoramas::PanoramaManager::IsDestroyed() ? nullptr : Panoramas::PanoramaManager::I();
    View* view = panoramas ? panoramas->View() : nullptr;
    // No panorama to turn (a close-up scene, a headless run): the point is faced as it is.
    if (!view || !lookAt) {
        if (fnComplete) fnComplete();
        return {};
    }
    // A time of exactly -1 selects the speed-based turn, and only with isTween. DoFocus(true, 2)
    // turns over 2 seconds, while DoFocus(false, 2) and DoFocus(false, -1) both use 0 seconds.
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

// Active children come first, then the wild cards. Empty references are skipped, and one that is
// already in the list, as a child or as an earlier wild card, is not added again, so no response
// starts twice on a tap.
std::vector<NPResponseBase*> NPHandlerBase::allResponses() const {
    std::vector<NPResponseBase*> all = gameObject()->GetComponentsInChildren<NPResponseBase>(false);
    for (const auto& ref : m_wildCardResponses)
        if (NPResponseBase* r = ref.get(); r && std::find(all.begin(), all.end(), r) == all.end())
            all.push_back(r);
    return all;
}

void NPHandlerBase::PlayClickResponse() {
    // Forget drops each result, so a long response does not hold back the next one or the caller.
    for (NPResponseBase* response : allResponses()) response->Play().Forget();
}

Engine::Collider* NPHandlerBase::slaveCollider() const {
    return GetComponentInChildren<Engine::Collider>(false);
}

void NPHandlerBase::SetCollisionActive(bool isActive) {
    if (Engine::Collider* collider = slaveCollider()) collider->SetEnabled(isActive);
}

void NPHandlerBase::ShowChoice(const std::vector<TalkOption>& options, std::function<void()> fnEndEvent) {
    // A choice can be asked for before Init has found the panel, so Init runs here on demand. It
    // also sets up the active groups again.
    if (!m_talk) Init();
    if (TalkChoice* talk = m_talk.get()) talk->Show(options, std::move(fnEndEvent));
}

void NPHandlerBase::PlayStateAnimator(const std::string& param) {
    if (auto* handler = GetComponentInChildren<NPAnimatorHandler>(false)) handler->Play(param);
}

void NPHandlerBase::PlayTransferAnimator(const std::string& param) {
    if (auto* animator = GetComponentInChildren<TransferAnimator>(false)) animator->Play(param);
}

void NPHandlerBase::UpdateLayout() {
    if (auto* layout = GetComponent<NPLayoutHandler>()) layout->UpdateLayout();
}

}  // namespace Tarn
