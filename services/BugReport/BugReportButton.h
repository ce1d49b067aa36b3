#pragma once
// A button that clicks only on the third quick tap: a gap above ResetTime (unscaled seconds)
// starts the count again from that tap.
#include "engine/ui/Button.h"

namespace Tarn::BugReport {

class BugReportButton : public Engine::Button {
public:
    std::string_view GetTypeName() const override { return "BugReportButton"; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // One tap at the current unscaled time.
    void Tap();

    int RequiredTapCount = 3;
    float ResetTime = 0.5f;

    static void Reflect(Engine::TypeBuilder<BugReportButton>& t);

private:
    float m_lastTap = -1e9f;
    int m_tapCount = 0;
};

}  // namespace Tarn::BugReport
