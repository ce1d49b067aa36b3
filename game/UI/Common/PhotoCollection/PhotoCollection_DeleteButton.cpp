/*
 * Runs a small state machine in which Unknown hides the button, Default shows the first face,
 * Confirm shows the second and Delete hides both again. Pointer clicks and gamepad presses both go
 * through Click, and UpdateView derives what is visible from m_currentState alone. Init must
 * supply the callback before a confirmed click can delete anything.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollection_DeleteButton.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::PhotoCollection_DeleteButton> kDeleteButtonComponent;
}  // namespace

namespace Tarn::UI {

// Leaves the button hidden until SetActive shows it. The last UpdateView runs even when the state
// was already Unknown, so objects left active in the scene are hidden too; SetState would return
// early there.
void PhotoCollection_DeleteButton::Init(std::function<void()> deleteEvent) {
    DeleteEvent = std::move(deleteEvent);
    m_defaultState = DeleteState::Default;
    if (m_currentState != DeleteState::Unknown) {
        m_currentState = DeleteState::Unknown;
        UpdateView();
    }
    UpdateView();
}

void PhotoCollection_DeleteButton::SetState(DeleteState state) {
    if (m_currentState == state) return;
    m_currentState = state;
    UpdateView();
}

// Showing an armed button again puts it back to Default, so the confirmation is lost. Before Init,
// m_defaultState is Unknown, and showing without a pointer keeps the button hidden.
void PhotoCollection_DeleteButton::SetActive(bool isShow, bool isPointerEntering) {
    DeleteState target = !isShow             ? DeleteState::Unknown
                         : isPointerEntering ? DeleteState::Default
                                             : m_defaultState;
    SetState(target);
}

void PhotoCollection_DeleteButton::UpdateView() {
    if (Engine::GameObject* d = m_default.get()) d->SetActive(m_currentState == DeleteState::Default);
    if (Engine::GameObject* c = m_confirm.get()) c->SetActive(m_currentState == DeleteState::Confirm);
}

void PhotoCollection_DeleteButton::Click() {
    if (m_currentState == DeleteState::Default) {
        m_currentState = DeleteState::Confirm;
        UpdateView();
        Puzzles::PuzzleSoundExt::PlayOneShot(m_confirmSound);
        Engine::Debug::Log(Engine::Format("[PhotoCollection] delete armed: {0}", gameObject()->name()));
    } else if (m_currentState == DeleteState::Confirm) {
        // The state changes before the callback runs, so another click during it matches neither
        // branch and cannot delete twice.
        m_currentState = DeleteState::Delete;
        UpdateView();
        Puzzles::PuzzleSoundExt::PlayOneShot(m_deleteSound);
        Engine::Debug::Log(Engine::Format("[PhotoCollection] delete confirmed: {0}", gameObject()->name()));
        // The callback may refresh the album, which resets this very button.
        if (auto event = DeleteEvent) event();
    }
}

void PhotoCollection_DeleteButton::OnPointerClick(Engine::PointerEventData&) {
    Click();
}

void PhotoCollection_DeleteButton::OnPointerEnter(Engine::PointerEventData&) {
    m_isPointerEntering = true;
    OnEnter();
}

void PhotoCollection_DeleteButton::OnPointerExit(Engine::PointerEventData&) {
    m_isPointerEntering = false;
    OnExit();
}

void PhotoCollection_DeleteButton::Reflect(Engine::TypeBuilder<PhotoCollection_DeleteButton>& t) {
    t.Field("m_default", &PhotoCollection_DeleteButton::m_default);
    t.Field("m_confirm", &PhotoCollection_DeleteButton::m_confirm);
    t.Field("m_confirmSound", &PhotoCollection_DeleteButton::m_confirmSound);
    t.Field("m_deleteSound", &PhotoCollection_DeleteButton::m_deleteSound);
    t.Method("Click", &PhotoCollection_DeleteButton::Click);
}

}  // namespace Tarn::UI
