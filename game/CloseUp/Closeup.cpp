/*
 * Carries one close-up from tap to return. A tap pushes the object on the back stack, whose
 * OnEnter and OnLeave calls run StartCloseup and EndCloseup; those switch the virtual camera and
 * hand the open state to CloseupManager, which keeps the registry, the colliders and the view
 * transition. Registration follows a yield after Start, so the manager's group updates reach the
 * object only once Awake has collected its groups. The rows for the cursor and the click sound are
 * looked up through the manager by key.
 */
#include "game/CloseUp/Closeup.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Registration.h"
#include "engine/render/VirtualCamera.h"
#include "game/CloseUp/CloseUpInfo.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/NPs/NPResponseBase.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::CloseUp {

namespace {
const Engine::RegisterComponent<Closeup> kCloseupComponent;

// Null once the manager is destroyed, so callers that may run during teardown must check it before
// use.
CloseupManager* Manager() {
    if (CloseupManager::IsDestroyed()) return nullptr;
    return CloseupManager::I();
}
}  // namespace

void CloseupSceneData::Reflect(Engine::TypeBuilder<CloseupSceneData>& t) {
    t.Field("virtualCamera", &CloseupSceneData::virtualCamera);
    t.Field("collider", &CloseupSceneData::collider);
    t.Field("focusObject", &CloseupSceneData::focusObject);
}

// A null context keeps the present references; otherwise both are replaced, inactive children
// included, and focusObject stays as it was.
void CloseupSceneData::Collect(Engine::GameObject* context) {
    if (!context) return;
    virtualCamera =
        Engine::Ref<Engine::VirtualCamera>(context->GetComponentInChildren<Engine::VirtualCamera>(true));
    collider = Engine::Ref<Engine::Collider>(context->GetComponentInChildren<Engine::Collider>(true));
}

void Closeup::Reflect(Engine::TypeBuilder<Closeup>& t) {
    t.Base<Common::ActiveHandlerBase>();
    t.Field("key", &Closeup::key);
    t.Field("data", &Closeup::data);
    t.Field("wildCardResponse", &Closeup::wildCardResponse);
    t.Field("backConstrain", &Closeup::backConstrain);
}

Engine::VirtualCamera* Closeup::virtualCamera() const {
    return data.virtualCamera.get();
}

void Closeup::Awake() {
    InitActiveGroup();
    if (Engine::VirtualCamera* camera = virtualCamera()) camera->SetEnabled(false);
}

void Closeup::Start() {
    RegisterNextFrame().Forget();
}

Engine::Task<void> Closeup::RegisterNextFrame() {
    co_await Engine::Yield();
    if (CloseupManager* manager = Manager()) {
        // Gives the starting state of the panorama view: own collider on, the row's points off.
        manager->HandleCollider(this, true);
        manager->Register(this);
    }
}

void Closeup::OnDestroy() {
    // The stack must not keep a destroyed target; the checks avoid reaching for a manager that is
    // gone or has not woken.
    if (!Inputs::BackManager::IsDestroyed() && Inputs::BackManager::IsAwakened())
        if (auto* back = Inputs::BackManager::I()) back->Pop(this);
    if (CloseupManager::IsAwakened())
        if (CloseupManager* manager = Manager()) manager->Unregister(this);
}

void Closeup::OnClick() {
    CloseupManager* manager = Manager();
    // A tap while a close-up is open is dropped before anything is pushed or played.
    if (!manager || manager->hasFocusingCloseup()) return;
    Inputs::BackManager::I()->Push(this);
    manager->PlayClickNPResponse(this);
    PlayClickSound();
}

Engine::Task<void> Closeup::OnEnter() {
    co_await StartCloseup();
}

Engine::Task<void> Closeup::OnLeave() {
    co_await EndCloseup();
}

Engine::Task<bool> Closeup::ReqeustToBack() {
    // Hides the back button as soon as leaving is asked for, unless backConstrain overrides it;
    // StartCloseup shows it again.
    m_showBackBtn = false;
    co_return true;
}

Engine::Task<void> Closeup::OnBackStart() {
    co_return;
}

Engine::Task<void> Closeup::StartCloseup() {
    m_showBackBtn = true;
    CloseupManager* manager = Manager();
    // The walk out of this panorama has begun: a card or menu that was pushed over the close-up
    // pops without opening it again.
    if (manager && manager->IsLeaving(this)) {
        Engine::Debug::Log("[CloseupManager] " + key + " stays closed: the walk leaves its panorama");
        co_return;
    }
    // The camera is on before Enter hands it to the view rig; EndCloseup turns it off only after
    // Exit has cleared the open state.
    if (Engine::VirtualCamera* camera = virtualCamera()) camera->SetEnabled(true);
    if (manager) co_await manager->Enter(this);
}

Engine::Task<void> Closeup::EndCloseup() {
    if (CloseupManager* manager = Manager()) co_await manager->Exit(this);
    if (Engine::VirtualCamera* camera = virtualCamera()) camera->SetEnabled(false);
}

UI::CursorTarget Closeup::GetCursorTarget(Engine::GameObject*) {
    CloseupManager* manager = Manager();
    const CloseUpInfo* info = manager ? manager->GetInfo(this) : nullptr;
    return info ? info->cursorTarget : UI::CursorTarget::Unknown;
}

void Closeup::PlayClickSound() {
    CloseupManager* manager = Manager();
    const CloseUpInfo* info = manager ? manager->GetInfo(this) : nullptr;
    if (info && !info->clickSound.empty())
        Vix::VixAudioManager::I()->Sound().PlayOneShot(info->clickSound);
}

void Closeup::OnNorthButton() {
    Utilities::DomainEvents::Raise(SwitchItemUIEvent{});
}

void Closeup::OnOptionButton() {
    Utilities::DomainEvents::Raise(OpenIngameUIEvent{});
}

}  // namespace Tarn::CloseUp
