/*
 * Start does all the setup: it checks the build switch, copies the panel template under this
 * object and looks up the views and the toggle in the copy. From then on the toggle's listener
 * drives ShowViews. The references are empty until the copy exists, and remain so if the switch is
 * off.
 */
#include "game/UI/Debug/InspectorPanelHandler.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/gui/RuntimeInspector.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Toggle.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::UI {

namespace {
// Any missing link in the chain of settings counts as switched off.
bool InspectorSwitchedOn() {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    Settings::DebuggerSetting* debugger = game ? game->Debugger.get() : nullptr;
    Common::BuildSetting* build = debugger ? debugger->BuildSetting.get() : nullptr;
    return build && build->GetCurrentConfig(Common::EnvironmentActiveType::SupportRuntimeInspector);
}
}  // namespace

void InspectorPanelHandler::Start() {
    if (m_created || !InspectorSwitchedOn()) return;
    if (!debugPanels) {
        Engine::Debug::LogWarning("[InspectorPanelHandler] no panel template", this);
        return;
    }
    // Set before the copy is made, so a failed copy is not tried again. A missing template returns
    // earlier and leaves the flag false.
    m_created = true;
    Engine::GameObject* panels = Engine::Instantiate(*debugPanels, transform());
    if (!panels) return;
    m_hierarchy = panels->GetComponentInChildren<Engine::RuntimeHierarchy>(true);
    m_inspector = panels->GetComponentInChildren<Engine::RuntimeInspector>(true);
    m_debugToggle = panels->GetComponentInChildren<Engine::Toggle>(true);
    // Each view is told of the other. Only the receiver is checked, so the argument is null when
    // the copy holds just one of them.
    if (Engine::RuntimeHierarchy* h = m_hierarchy.get()) h->ConnectInspector(m_inspector.get());
    if (Engine::RuntimeInspector* i = m_inspector.get()) i->ConnectHierarchy(m_hierarchy.get());
    if (Engine::Toggle* toggle = m_debugToggle.get()) {
        // The listener goes with this handler.
        static const char kToggle = 0;
        // Only the address of kToggle matters, as a key that belongs to this one listener.
        toggle->onValueChanged().AddListener(
            Engine::Callback<bool>::Make(this, &kToggle, [this](bool on) { ShowViews(on); }));
        // The listener hears later changes only, so the toggle's starting state is applied by
        // hand.
        ShowViews(toggle->isOn());
    }
}

void InspectorPanelHandler::ShowViews(bool shown) {
    if (Engine::RuntimeHierarchy* h = m_hierarchy.get()) h->gameObject()->SetActive(shown);
    if (Engine::RuntimeInspector* i = m_inspector.get()) i->gameObject()->SetActive(shown);
}

void InspectorPanelHandler::Reflect(Engine::TypeBuilder<InspectorPanelHandler>& t) {
    t.Field("debugPanels", &InspectorPanelHandler::debugPanels);
}

namespace {
const Engine::RegisterComponent<InspectorPanelHandler> kInspectorPanelHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
