#pragma once
// The bug-report screen. Minimal for now: an object the UI manager shows or hides at start-up,
// with the second message dialog (on its own dim mask, not the blurred backdrop) set up when it
// wakes; the debug tools' work fills in the report itself.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {
class DialogUI;
}

namespace Tarn::Common {

class BugReportUI : public Engine::MonoBehaviour {
public:
    Engine::Ref<UI::DialogUI> m_dialog;

    static void Reflect(Engine::TypeBuilder<BugReportUI>& t);

protected:
    void Awake() override;
};

}  // namespace Tarn::Common
