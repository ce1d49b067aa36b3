#pragma once
// The bug-report panel: the tester's name and description, whether to include a screenshot, and
// a send button bound in the scene to Send. Left Control + R shows or hides it; it hides itself
// for the screen capture and shows again once the picture exists. Its own dialog (no blur) asks
// before sending, shows the send under way and then the report id, empty when the send failed.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/BugReport/BugReportEvent.h"
#include "services/BugReport/BugReportSettings.h"

namespace Tarn::UI {
class DialogUI;
}

namespace Tarn::BugReport {

class BugReportUI : public Engine::MonoBehaviour {
public:
    static constexpr const char* kNameMissing = "[回報者] 不可空白！";
    static constexpr const char* kDescriptionMissing = "[問題說明] 不可空白！";
    static constexpr const char* kConfirm = "確定送出？";
    static constexpr const char* kSending = "傳送訊息中...";
    static constexpr const char* kSent = "訊息已送出！\nBug Report Id #";

    std::string_view GetTypeName() const override { return "BugReportUI"; }

    void Show();
    void Hide();
    void Send();
    Engine::Task<void> SendBugReportAsync();
    bool IsShown() const { return m_panel && m_panel->activeSelf(); }

    Engine::Ref<Engine::InputField> m_inputSenderName;
    Engine::Ref<Engine::InputField> m_inputDescription;
    Engine::Ref<Engine::Toggle> m_toggleIncludeScreenshot;
    Engine::Ref<Engine::GameObject> m_panel;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<UI::DialogUI> m_dialog;
    // Where the reports go; the posts read these settings from the panel's start on.
    std::shared_ptr<BugReportSettings> m_settings;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<BugReportUI>& t);

private:
    void OnScreenShotStart(const ScreenShotStartEvent&) { Hide(); }
    void OnScreenShotEnd(const ScreenShotEndEvent&) { Show(); }
    void SetMessage(const std::string& text);
};

}  // namespace Tarn::BugReport
