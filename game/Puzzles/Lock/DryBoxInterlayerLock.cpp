/*
 * Compares the set of buttons held in with the answer set on every pressed change and opens the
 * interlayer on an exact match. Success freezes the buttons and the d-pad, but the puzzle
 * completes later, when the ItemPickupListener on the same object reports all items picked.
 * Leaving through ReqeustToBack stores the buttons' positions under m_datatableKey.
 */
#include "game/Puzzles/Lock/DryBoxInterlayerLock.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Exceptions.h"
#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Lock/DryBoxInterlayerLockButton.h"
#include "game/UI/Gamepad/UIGamepadButton.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<DryBoxInterlayerLock> kDryBoxInterlayerLockComponent;
}

DryBoxInterlayerLock::DryBoxInterlayerLock() = default;
DryBoxInterlayerLock::~DryBoxInterlayerLock() = default;

void DryBoxInterlayerLock::Init() {
    PuzzleBase::Init();
    // The listener is required, not optional: Complete is called from its event alone, so a box
    // without one is refused here.
    auto* listener = GetComponent<ItemPickupListener>();
    if (!listener)
        throw Engine::InvalidOperationException("DryBoxInterlayerLock " + gameObject()->name() +
                                                " has no ItemPickupListener");
    for (const auto& ref : buttons) {
        DryBoxInterlayerLockButton* button = ref.get();
        if (!button) continue;
        // The callbacks hold a Ref and test it before use, so one that runs after the lock is gone
        // does nothing.
        Engine::Ref<DryBoxInterlayerLock> self(this);
        button->OnButtonPressedChanged()
            .Subscribe([self](bool) {
                if (self) self->OnPress();
            })
            .AddTo(this);
        button->OnButtonPressingChanged()
            .Subscribe([self](bool isDown) {
                if (self) PuzzleSoundExt::PlayOneShot(isDown ? self->m_pressDownSnd : self->m_pressUpSnd);
            })
            .AddTo(this);
    }
    for (const auto& ref : answerButtons)
        if (ref) m_answerButtonsSet.insert(ref.get());
    static const int kAllPicked = 0;
    Engine::Ref<DryBoxInterlayerLock> self(this);
    listener->OnItemAllPicked.Add(Engine::Callback<>::Make(this, &kAllPicked, [self] {
        if (self) self->Complete();
    }));
}

void DryBoxInterlayerLock::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    switch (m_enterState) {
        case PuzzleState::Current:
            if (m_before) m_before->SetActive(false);
            if (m_current) m_current->SetActive(true);
            SetUpDPad();
            break;
        case PuzzleState::Before:
            if (m_before) m_before->SetActive(true);
            if (m_current) m_current->SetActive(false);
            break;
        // Other states leave both objects as the scene has them.
        default:
            break;
    }
}

void DryBoxInterlayerLock::SetUpDPad() {
    // Clears what an earlier entry built, so the new selector does not share the list with old
    // targets.
    DropDPad();
    std::vector<Inputs::ITarnSelectable*> targets;
    for (const auto& ref : buttons) {
        DryBoxInterlayerLockButton* button = ref.get();
        // Buttons without a buttonDefault cannot be reached by the d-pad, though they still count
        // in OnPress.
        if (!button || !button->buttonDefault) continue;
        m_dPadTargets.push_back(std::make_unique<UI::UIGamepadButton>(button->buttonDefault.get()));
        targets.push_back(m_dPadTargets.back().get());
    }
    m_dPadSelect =
        std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.empty() ? nullptr : targets.front());
    m_dPadSelect->MoveToDefault();
}

void DryBoxInterlayerLock::DropDPad() {
    // The selector goes first because it was given raw pointers to the targets freed below.
    // Calling this twice is harmless, which OnSuccess and OnDestroy rely on.
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
    m_dPadTargets.clear();
}

void DryBoxInterlayerLock::OnPress() {
    if (m_isSuccess) return;
    // Built anew from the buttons on each change, so no running count can drift from what is
    // really pressed.
    std::set<DryBoxInterlayerLockButton*> down;
    for (const auto& ref : buttons)
        if (ref && ref->IsPressed()) down.insert(ref.get());
    // The match is exact: if the answer is the first and third buttons, pressing the second as
    // well does not open it.
    if (down == m_answerButtonsSet) OnSuccess();
    // Checked apart from the answer, so having all buttons down unlocks the achievement whether or
    // not that is the solution.
    if (down.size() == buttons.size())
        if (auto* achievements = Mox::Achievement::AchievementManager::I())
            achievements->Unlock(m_achievementName);
}

void DryBoxInterlayerLock::OnSuccess() {
    enabledBackFunction = false;
    // Set before SetFinished is called below, so a pressed change arriving during that loop is
    // ignored by OnPress.
    m_isSuccess = true;
    m_successAnimationTrigger.PlaySingle();
    PuzzleSoundExt::PlayOneShot(m_unlockSnd);
    DropDPad();
    for (const auto& ref : buttons)
        if (ref) ref->SetFinished();
}

Engine::Task<bool> DryBoxInterlayerLock::ReqeustToBack() {
    auto pressed = std::make_shared<std::vector<bool>>();
    // One value per entry, with false for an empty reference, so positions match the buttons list:
    // first and third of three pressed gives true, false, true.
    for (const auto& ref : buttons) pressed->push_back(ref && ref->IsPressed());
    Datatable::DatatableManager::I()->SetValue(m_datatableKey, pressed);
    co_return true;
}

void DryBoxInterlayerLock::OnDPad(Engine::Vector2 vec) {
    // There is no selector before the first entry as Current or after success, so input is dropped
    // then.
    if (m_dPadSelect) m_dPadSelect->OnDPad(vec);
}

void DryBoxInterlayerLock::OnDestroy() {
    DropDPad();
}

void DryBoxInterlayerLock::Reflect(Engine::TypeBuilder<DryBoxInterlayerLock>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_before", &DryBoxInterlayerLock::m_before);
    t.Field("m_current", &DryBoxInterlayerLock::m_current);
    t.Field("buttons", &DryBoxInterlayerLock::buttons);
    t.Field("answerButtons", &DryBoxInterlayerLock::answerButtons);
    t.Field("m_successAnimationTrigger", &DryBoxInterlayerLock::m_successAnimationTrigger);
    t.Field("m_datatableKey", &DryBoxInterlayerLock::m_datatableKey);
    t.Field("m_pressDownSnd", &DryBoxInterlayerLock::m_pressDownSnd);
    t.Field("m_pressUpSnd", &DryBoxInterlayerLock::m_pressUpSnd);
    t.Field("m_unlockSnd", &DryBoxInterlayerLock::m_unlockSnd);
    t.Field("m_achievementName", &DryBoxInterlayerLock::m_achievementName);
}

}  // namespace Tarn::Puzzles
