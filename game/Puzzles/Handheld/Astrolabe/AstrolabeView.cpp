/*
 * Joins the two dials to the answers, the success feedback and the stored rows. Init decides
 * whether the content is usable, CurrentPuzzle builds the presenter once, and OnTransitionEnd
 * wakes the dials, so they cannot be turned before the transition is over. From then on each dial
 * result runs OnMonthDateSet, which reads both dials afresh. The achievement watcher knows nothing
 * of the view and follows the stored rows alone.
 */
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeView.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabePanel.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<AstrolabeView> kAstrolabeViewComponent;
const Engine::RegisterComponent<PuzzleAstrolabeAchievement> kPuzzleAstrolabeAchievementComponent;

bool HasRow(const std::string& key) {
    return !key.empty() && Datatable::DatatableManager::I()->GetValue(key) != nullptr;
}
}  // namespace

// Both dials must exist, which the refusal in AstrolabeView::Init ensures. The rows are written
// here so that they hold the dials' current results, 1 for a dial not yet turned, before any drag.
AstrolabePresenter::AstrolabePresenter(AstrolabeView* view) : m_view(view) {
    for (AstrolabePanel* panel : {view->monthPanel.get(), view->datePanel.get()}) {
        panel->resultObservable().Subscribe([this](int) { OnMonthDateSet(); }).AddTo(view);
        panel->SaveDatatableValue();
    }
}

void AstrolabePresenter::OnMonthDateSet() {
    AstrolabeView* view = m_view.get();
    if (!view) return;
    AstrolabePanel* month = view->monthPanel.get();
    AstrolabePanel* date = view->datePanel.get();
    if (!month || !date) return;
    bool any = false;
    // Every answer has to be checked even after a match, because the check also turns its flag
    // off; stopping early would leave an earlier date's flag on.
    for (const AstrolabeAnswer& answer : view->answers)
        any |= answer.CheckAnswer(month->currentResult(), date->currentResult());
    if (any) PuzzleSoundExt::PlayOneShot(view->successSound);
    if (Engine::Animator* animator = view->m_animator.get(); animator && !view->successFlag.empty())
        animator->SetBool(view->successFlag, any);
    // A held dial stores its 88 here, so the rows show no valid result for it until release.
    month->SaveDatatableValue();
    date->SaveDatatableValue();
    Engine::Debug::Log(Engine::Format("[Astrolabe] month {0} date {1}: {2}", month->currentResult(),
                                      date->currentResult(), any ? "a known date" : "no date"));
}

// The tests run in this order because the later ones dereference the dials. A refusal only sets
// m_refused and logs the first fault found; CurrentPuzzle and OnTransitionEnd act on it.
void AstrolabeView::Init() {
    PuzzleBase::Init();
    AstrolabePanel* month = monthPanel.get();
    AstrolabePanel* date = datePanel.get();
    std::string fault;
    if (!month || !date)
        fault = "needs a month and a date dial";
    else if (month->partition < 1 || date->partition < 1)
        fault = "has a dial without positions";
    else if (!HasRow(month->datatableKey) || !HasRow(date->datatableKey))
        fault = "has no puzzle-state row '" +
                (HasRow(month->datatableKey) ? date->datatableKey : month->datatableKey) + "'";
    if (!fault.empty()) {
        m_refused = true;
        Engine::Debug::LogError("[Astrolabe] " + Key() + " " + fault + "; it stays still", this);
    }
}

void AstrolabeView::CurrentPuzzle() {
    PuzzleBase::CurrentPuzzle();
    // On a later entry the presenter is kept and only checks again, as a new one would subscribe
    // to the dials twice. A refused view never has a presenter.
    if (m_refused || m_presenter) {
        if (m_presenter) m_presenter->OnMonthDateSet();
        return;
    }
    m_presenter = std::make_unique<AstrolabePresenter>(this);
    m_presenter->OnMonthDateSet();
}

void AstrolabeView::OnTransitionEnd() {
    PuzzleBase::OnTransitionEnd();
    if (m_refused || m_enterState != PuzzleState::Current) return;
    // This reaches the dials found under the object, not just the month and date references. Init
    // on a dial already woken does nothing.
    for (AstrolabePanel* panel : gameObject()->GetComponentsInChildren<AstrolabePanel>(true)) panel->Init();
}

void AstrolabeView::Reflect(Engine::TypeBuilder<AstrolabeView>& t) {
    t.Base<PuzzleBase>();
    t.Field("monthPanel", &AstrolabeView::monthPanel);
    t.Field("datePanel", &AstrolabeView::datePanel);
    t.Field("answers", &AstrolabeView::answers);
    t.Field("m_animator", &AstrolabeView::m_animator);
    t.Field("successFlag", &AstrolabeView::successFlag);
    t.Field("successSound", &AstrolabeView::successSound);
}

// Compares the stored rows with the target until they agree, then stops for good. Missing rows are
// warned about once but still looked for, so rows that turn up later count.
void PuzzleAstrolabeAchievement::Update() {
    if (m_done) return;
    auto* table = Datatable::DatatableManager::I();
    auto month = table->GetValue(monthDataTableKey);
    auto date = table->GetValue(dateDataTableKey);
    if (!month || !date) {
        if (!m_warned)
            Engine::Debug::LogWarning("[Astrolabe] the achievement watcher finds no dial rows", this);
        m_warned = true;
        return;
    }
    // Ties to even, as the stored values are whole numbers anyway.
    const int m = static_cast<int>(std::nearbyint(month->FloatValue));
    const int d = static_cast<int>(std::nearbyint(date->FloatValue));
    if (m != targetMonth || d != targetDate) return;
    // Set before the unlock, so it is tried once even if there is no achievement manager.
    m_done = true;
    if (auto* achievements = Mox::Achievement::AchievementManager::I()) achievements->Unlock(achievementName);
}

void PuzzleAstrolabeAchievement::Reflect(Engine::TypeBuilder<PuzzleAstrolabeAchievement>& t) {
    t.Field("monthDataTableKey", &PuzzleAstrolabeAchievement::monthDataTableKey);
    t.Field("dateDataTableKey", &PuzzleAstrolabeAchievement::dateDataTableKey);
    t.Field("achievementName", &PuzzleAstrolabeAchievement::achievementName);
    t.Field("targetMonth", &PuzzleAstrolabeAchievement::targetMonth);
    t.Field("targetDate", &PuzzleAstrolabeAchievement::targetDate);
}

}  // namespace Tarn::Puzzles
