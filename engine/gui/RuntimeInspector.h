#pragma once
// The runtime inspector: a hierarchy view listing the loaded scenes' object trees and an
// inspector view showing one object's components and their registered fields, both as text (a
// headless run has no panel to draw them on; tests and the front ends read the text). Selecting
// an object in a hierarchy connected to an inspector shows it there. A view is shown while its
// object is active; one given an output label writes its text there each frame it is shown.
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class RuntimeInspector;
class Text;

class RuntimeHierarchy : public MonoBehaviour {
public:
    void ConnectInspector(RuntimeInspector* inspector) { m_inspector = inspector; }
    RuntimeInspector* ConnectedInspector() const { return m_inspector.get(); }

    // One line per object, indented two spaces a level under its scene's name; inactive objects
    // marked "(inactive)".
    std::string Dump() const;
    // By "Scene/Object/Path" (the scene's name first); false when nothing is there.
    bool SelectPath(std::string_view path);
    void Select(GameObject* target);
    GameObject* selected() const { return m_selected.get(); }

    Ref<Text> output;
    void LateUpdate() override;

    static void Reflect(TypeBuilder<RuntimeHierarchy>& t);

private:
    Ref<GameObject> m_selected;
    Ref<RuntimeInspector> m_inspector;
};

class RuntimeInspector : public MonoBehaviour {
public:
    void ConnectHierarchy(RuntimeHierarchy* hierarchy) { m_hierarchy = hierarchy; }
    RuntimeHierarchy* ConnectedHierarchy() const { return m_hierarchy.get(); }

    void Inspect(GameObject* target) { m_target = target; }
    GameObject* inspected() const { return m_target.get(); }
    // The object's name, then each component's type and its fields as JSON ("  m_count: 3"); a
    // component whose type is not registered shows its name only. Empty with nothing inspected.
    std::string Dump() const;

    Ref<Text> output;
    void LateUpdate() override;

    static void Reflect(TypeBuilder<RuntimeInspector>& t);

private:
    Ref<GameObject> m_target;
    Ref<RuntimeHierarchy> m_hierarchy;
};

inline const RegisterComponent<RuntimeHierarchy> kRuntimeHierarchyComponent;
inline const RegisterComponent<RuntimeInspector> kRuntimeInspectorComponent;

}  // namespace Engine
