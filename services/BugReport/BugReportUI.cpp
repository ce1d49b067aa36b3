/*
 * Runs the report panel from key press to sent report. Send checks the two inputs and opens the
 * dialog; its confirm callback starts SendBugReportAsync, which awaits the service and puts the
 * answer in the same dialog. Screenshot events reach Hide and Show through DomainEvents,
 * registered in Awake and dropped in OnDestroy.
 */
#include "services/BugReport/BugReportUI.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/gui/DebugConsole.h"
#include "engine/input/Keyboard.h"
#include "engine/reflection/Registration.h"
#include "game/UI/Common/DialogUI.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "services/BugReport/BugReportService.h"

namespace Tarn::BugReport {

using Utilities::DomainEvents;

void BugReportUI::Awake() {
    // The report's log section is what the console has kept from here on.
    Engine::DebugConsole::StartLogCollection();
    // With no settings on the panel, the service is left with whatever it already holds.
    if (m_settings) BugReportService::SetSettings(m_settings);
    Hide();
    if (UI::DialogUI* dialog = m_dialog.get()) dialog->Init(false);
    DomainEvents::Register<&BugReportUI::OnScreenShotStart>(this);
    DomainEvents::Register<&BugReportUI::OnScreenShotEnd>(this);
}

void BugReportUI::OnDestroy() {
    // The registrations were made with this object's pointer, so both must go before the object
    // does.
    DomainEvents::Unregister<&BugReportUI::OnScreenShotStart>(this);
    DomainEvents::Unregister<&BugReportUI::OnScreenShotEnd>(this);
}

void BugReportUI::Update() {
    const Engine::Keyboard& keys = Engine::Keyboard::current();
    if (!keys.key(Engine::KeyCode::LeftControl).isPressed) return;
    // Control counts while held but R only in the frame it goes down, so holding both toggles the
    // panel once.
    if (!keys.key(Engine::Keyboard::CodeOf("r")).wasPressedThisFrame) return;
    if (IsShown())
        Hide();
    else
        Show();
}

void BugReportUI::Show() {
    // Clears an earlier message each time the panel shows, including its return after a capture.
    SetMessage("");
    if (m_panel) m_panel->SetActive(true);
    Engine::Debug::Log("[BugReport] the panel shows");
}

void BugReportUI::Hide() {
    // Returning early when already hidden keeps repeated calls from logging a hide that did not
    // happen.
    if (!m_panel || !m_panel->activeSelf()) return;
    m_panel->SetActive(false);
    Engine::Debug::Log("[BugReport] the panel hides");
}

void BugReportUI::SetMessage(const std::string& text) {
    if (m_text) m_text->SetText(text);
    if (!text.empty()) Engine::Debug::Log("[BugReport] " + text);
}

void BugReportUI::Send() {
    // An unassigned input counts as an empty one. The name is checked first, so with both empty
    // only the name message appears.
    if (!m_inputSenderName || m_inputSenderName->text().empty()) {
        SetMessage(kNameMissing);
        return;
    }
    if (!m_inputDescription || m_inputDescription->text().empty()) {
        SetMessage(kDescriptionMissing);
        return;
    }
    UI::DialogUI* dialog = m_dialog.get();
    if (!dialog) return;
    // The callbacks run later, when the panel may be gone; they capture a Ref they can test
    // instead of a bare this.
    Engine::Ref<BugReportUI> self(this);
    dialog->ConfirmAndCancel(
        kConfirm,
        [self] {
            if (self) self->SendBugReportAsync().Forget();
        },
        [self] {
            if (self) self->Hide();
        },
        true, false);
}

Engine::Task<void> BugReportUI::SendBugReportAsync() {
    Engine::Ref<BugReportUI> self(this);
    if (m_dialog) m_dialog->Info(kSending, true, false);
    // The inputs are read again here, after the confirmation, and copied before the await, so
    // later edits do not reach this report.
    const std::string name = m_inputSenderName ? m_inputSenderName->text() : std::string();
    const std::string description = m_inputDescription ? m_inputDescription->text() : std::string();
    const bool screenshot = m_toggleIncludeScreenshot && m_toggleIncludeScreenshot->isOn();
    std::optional<std::string> id =
        co_await BugReportService::SendBugReportAsync(name, description, screenshot);
    // The panel may have gone with its scene while the report was under way.
    if (!self || !self->m_dialog) co_return;
    self->m_dialog->Confirm(
        std::string(kSent) + id.value_or(""),
        [self] {
            if (self) self->Hide();
        },
        true, true);
}

void BugReportUI::Reflect(Engine::TypeBuilder<BugReportUI>& t) {
    t.Field("m_inputSenderName", &BugReportUI::m_inputSenderName);
    t.Field("m_inputDescription", &BugReportUI::m_inputDescription);
    t.Field("m_toggleIncludeScreenshot", &BugReportUI::m_toggleIncludeScreenshot);
    t.Field("m_panel", &BugReportUI::m_panel);
    t.Field("m_text", &BugReportUI::m_text);
    t.Field("m_dialog", &BugReportUI::m_dialog);
    t.Field("m_settings", &BugReportUI::m_settings);
    t.Method("Show", &BugReportUI::Show);
    t.Method("Hide", &BugReportUI::Hide);
    t.Method("Send", &BugReportUI::Send);
}

namespace {
const Engine::RegisterComponent<BugReportUI> kBugReportUIComponent;
}  // namespace

}  // namespace Tarn::BugReport
