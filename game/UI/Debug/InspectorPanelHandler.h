#pragma once
// Puts the runtime inspector's panels in the scene where the build's SupportRuntimeInspector
// switch is on: the panel template is copied under this object once, its hierarchy and
// inspector views are connected, and its toggle shows or hides both.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Prefab;
class RuntimeHierarchy;
class RuntimeInspector;
class Toggle;
}  // namespace Engine

namespace Tarn::UI {

class InspectorPanelHandler : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::Prefab> debugPanels;

    Engine::Toggle* debugToggle() const { return m_debugToggle.get(); }
    Engine::RuntimeHierarchy* hierarchy() const { return m_hierarchy.get(); }
    Engine::RuntimeInspector* inspector() const { return m_inspector.get(); }

    static void Reflect(Engine::TypeBuilder<InspectorPanelHandler>& t);

protected:
    void Start() override;

private:
    void ShowViews(bool shown);

    Engine::Ref<Engine::Toggle> m_debugToggle;
    Engine::Ref<Engine::RuntimeHierarchy> m_hierarchy;
    Engine::Ref<Engine::RuntimeInspector> m_inspector;
    bool m_created = false;
};

}  // namespace Tarn::UI
