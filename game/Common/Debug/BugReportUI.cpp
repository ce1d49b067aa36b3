/*
 * Sets up the bug-report screen's dialog on waking and registers the component and its one scene
 * reference.
 */
#include "game/Common/Debug/BugReportUI.h"

#include "engine/reflection/Registration.h"
#include "game/UI/Common/DialogUI.h"

namespace Tarn::Common {

void BugReportUI::Awake() {
    // A screen with no dialog assigned wakes without error.
    if (UI::DialogUI* dialog = m_dialog.get()) dialog->Init(false);
}

void BugReportUI::Reflect(Engine::TypeBuilder<BugReportUI>& t) {
    t.Field("m_dialog", &BugReportUI::m_dialog);
}

namespace {
const Engine::RegisterComponent<BugReportUI> kBugReportUIComponent;
}  // namespace

}  // namespace Tarn::Common
