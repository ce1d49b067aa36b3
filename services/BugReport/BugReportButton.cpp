/*
 * Joins pointer clicks and direct Tap calls into one tap count, and calls Press only when a run of
 * taps is complete.
 */
#include "services/BugReport/BugReportButton.h"

#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"

namespace Tarn::BugReport {

void BugReportButton::OnPointerClick(Engine::PointerEventData&) {
    Tap();
}

void BugReportButton::Tap() {
    float now = Engine::Time::unscaledTime();
    // The gap runs from the previous tap, so with ResetTime 0.5 taps at 1.0, 1.4 and 1.8 count 1,
    // 2, 3.
    if (now - m_lastTap > ResetTime) m_tapCount = 0;
    m_lastTap = now;
    ++m_tapCount;
    if (m_tapCount == RequiredTapCount) {
        m_tapCount = 0;
        Press();
    }
}

void BugReportButton::Reflect(Engine::TypeBuilder<BugReportButton>& t) {
    t.Base<Engine::Button>();
    t.Field("RequiredTapCount", &BugReportButton::RequiredTapCount);
    t.Field("ResetTime", &BugReportButton::ResetTime);
}

namespace {
const Engine::RegisterComponent<BugReportButton> kBugReportButtonComponent;
}  // namespace

}  // namespace Tarn::BugReport
