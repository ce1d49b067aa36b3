// The lamp switch and the desk drawer (registered with the manager's components).
#include <memory>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Flags/FlagManager.h"
#include "game/NPs/DeskDrawer.h"
#include "game/NPs/LampButton.h"
#include "game/NPs/NPManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

namespace {
// An empty name means no sound is configured, so callers pass their fields unchecked.
void PlayOnce(const std::string& sound) {
    if (!sound.empty()) Vix::VixAudioManager::I()->Sound().PlayOneShot(sound);
}
}  // namespace

void FlagSituationOS::Reflect(Engine::TypeBuilder<FlagSituationOS>& t) {
    t.Field("Key", &FlagSituationOS::Key);
    t.Field("FalseOS", &FlagSituationOS::FalseOS);
    t.Field("TrueOS", &FlagSituationOS::TrueOS);
}

void LampButton::Reflect(Engine::TypeBuilder<LampButton>& t) {
    t.Base<NPOHandler>();
    t.Field("m_flagKey", &LampButton::m_flagKey);
    t.Field("m_on", &LampButton::m_on);
    t.Field("m_off", &LampButton::m_off);
    t.Field("m_onSound", &LampButton::m_onSound);
    t.Field("m_offSound", &LampButton::m_offSound);
    t.Field("m_isShowOS_On", &LampButton::m_isShowOS_On);
    t.Field("m_isShowOS_Off", &LampButton::m_isShowOS_Off);
    t.Field("m_situation", &LampButton::m_situation);
}

// Only the view is brought in line with the flag: no sound plays and no message goes out, so a
// scene that starts with the flag set shows a lit lamp silently.
void LampButton::Start() {
    m_isOn = Flag::FlagManager::I()->IsTrue(m_flagKey);
    UpdateView(m_isOn);
}

// The two objects are shown in turn, and either may be absent without affecting the other.
void LampButton::UpdateView(bool isOn) {
    if (Engine::GameObject* on = m_on.get()) on->SetActive(isOn);
    if (Engine::GameObject* off = m_off.get()) off->SetActive(!isOn);
}

void LampButton::InvokeClickEvent() {
    Engine::Debug::Log(Engine::Format("# Click NPO: {0}", m_key));
    // The callback holds a Ref rather than the bare pointer, so it does nothing if the lamp is
    // gone by the time the focus calls back.
    Engine::Ref<LampButton> self(this);
    NPManager::I()->DoFocus(m_key, true, -1, [self] {
        if (LampButton* lamp = self.get()) lamp->Toggle();
    });
}

// From off, with the default fields: m_isOn becomes true, m_on is shown, End goes out for
// m_flagKey, m_onSound plays and a line may follow. The next tap sends Start, plays m_offSound and
// shows no line, as m_isShowOS_Off is false.
void LampButton::Toggle() {
    m_isOn = !m_isOn;
    UpdateView(m_isOn);
    using Common::ActionEvent;
    // End sets the flag and Start clears it. This goes out before the line is chosen because
    // m_situation.Key may name the very flag the lamp switches.
    Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(
        Common::ActionType::Flag, m_isOn ? Common::ActionState::End : Common::ActionState::Start, m_flagKey));
    PlayOnce(m_isOn ? m_onSound : m_offSound);
    if (m_isOn ? m_isShowOS_On : m_isShowOS_Off) {
        // Read after the flag message has been handled.
        const std::string& line =
            Flag::FlagManager::I()->IsTrue(m_situation.Key) ? m_situation.TrueOS : m_situation.FalseOS;
        if (!line.empty())
            Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(Common::ActionType::OS_Lower,
                                                                         Common::ActionState::Start, line));
    }
}

void DeskDrawer::Reflect(Engine::TypeBuilder<DeskDrawer>& t) {
    t.Field("canOpen", &DeskDrawer::canOpen);
    t.Field("openSound", &DeskDrawer::openSound);
    t.Field("closeSound", &DeskDrawer::closeSound);
    // Exposed by name so that a click bound in the scene can reach it.
    t.Method("OnDrawerClicked", &DeskDrawer::OnDrawerClicked);
}

void DeskDrawer::Awake() {
    m_animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

// canOpen guards both directions: switched off while the drawer is open, it also keeps it from
// closing. Without an animator the state still flips and the sound still plays.
void DeskDrawer::OnDrawerClicked() {
    if (!canOpen) return;
    m_isOpened = !m_isOpened;
    if (Engine::Animator* animator = m_animator.get()) animator->SetBool("Open", m_isOpened);
    PlayOnce(m_isOpened ? openSound : closeSound);
}

}  // namespace Tarn
