#include "game/NPs/NPHandlerBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Registration.h"
#include "game/NPs/NPAnimatorHandler.h"
#include "game/NPs/NPLookAtPos.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPResponseBase.h"
#include "game/Talk/TalkChoice.h"
#include "game/Transfer/TransferAnimator.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPHandlerBase> kNPHandlerBaseComponent;
const Engine::RegisterComponent<NPLookAtPos> kNPLookAtPosComponent;
}  // namespace

void NPHandlerBase::Reflect(Engine::TypeBuilder<NPHandlerBase>& t) {
    t.Base<Common::ActiveHandlerBase>();
    t.Field("m_key", &NPHandlerBase::m_key);
    t.Field("skipColliderCheck", &NPHandlerBase::skipColliderCheck);
}

Engine::Transform* NPHandlerBase::LookAtPos() const {
    // Inactive markers belong to a group that is not displayed.
    if (auto* marker = GetComponentInChildren<NPLookAtPos>(false)) return marker->transform();
    return transform();
}

void NPHandlerBase::OnEnable() {
    NPManager::I()->Register(this);
}

void NPHandlerBase::OnDisable() {
    NPManager::I()->Unregister(this);
}

void NPHandlerBase::Init() {
    InitActiveGroup();
    m_talk = GetComponentInChildren<TalkChoice>(true);
}

void NPHandlerBase::RegisterAndUpdateDisplay() {
    NPManager::I()->Register(this);
    NPManager::I()->UpdateHandler(Key());
}

void NPHandlerBase::PlayClickResponse() {
    for (NPResponseBase* response : gameObject()->GetComponentsInChildren<NPResponseBase>(false))
        response->Play().Forget();
}

Engine::Collider* NPHandlerBase::slaveCollider() const {
    return GetComponentInChildren<Engine::Collider>(false);
}

void NPHandlerBase::SetCollisionActive(bool isActive) {
    if (Engine::Collider* collider = slaveCollider()) collider->SetEnabled(isActive);
}

void NPHandlerBase::ShowChoice(const std::vector<TalkOption>& options, std::function<void()> fnEndEvent) {
    if (!m_talk) Init();
    if (TalkChoice* talk = m_talk.get()) talk->Show(options, std::move(fnEndEvent));
}

void NPHandlerBase::PlayStateAnimator(const std::string& param) {
    if (auto* handler = GetComponentInChildren<NPAnimatorHandler>(false)) handler->Play(param);
}

void NPHandlerBase::PlayTransferAnimator(const std::string& param) {
    if (auto* animator = GetComponentInChildren<TransferAnimator>(false)) animator->Play(param);
}

}  // namespace Tarn
