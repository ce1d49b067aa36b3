/*
 * Turns the live object trees and one chosen object's fields into text, and resolves
 * slash-separated paths back to objects. The hierarchy's Select stores the object and passes it to
 * the connected inspector, whose Dump then describes it. Both views rebuild their text in
 * LateUpdate and write it to their output label if it changed. Roots that belong to no loaded
 * scene are gathered separately and treated as one more scene, both when listing and when
 * selecting.
 */
#include "engine/gui/RuntimeInspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Walks depth first, so children follow their parent directly. The mark comes from the object's
// own flag: an active child of an inactive parent is not marked.
void DumpTree(const GameObject* go, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go->name();
    if (!go->activeSelf()) out += " (inactive)";
    out += '\n';
    for (Transform* child : go->transform()->Children()) DumpTree(child->gameObject(), depth + 1, out);
}

// Takes one path segment per turn and goes down into the first child of that name, without going
// back to try a later sibling of the same name. An empty path gives the object itself, a missing
// segment null.
GameObject* FindUnder(GameObject* go, std::string_view path) {
    while (go && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        GameObject* next = nullptr;
        for (Transform* child : go->transform()->Children())
            if (child->gameObject()->name() == name) {
                next = child->gameObject();
                break;
            }
        go = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return go;
}

std::string CppName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // The simple name, as registered types show theirs.
    const size_t colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

// Roots kept across scene loads belong to no loaded scene; they are listed under this name.
constexpr std::string_view kKeptRoots = "DontDestroyOnLoad";

// A kept root is found by elimination: the roots of all loaded scenes are collected first, then
// every parentless object not among them is taken.
std::vector<GameObject*> KeptRoots() {
    std::set<GameObject*> inScenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) inScenes.insert(root);
    std::vector<GameObject*> kept;
    World::Get().ForEachGameObject(
        [&](GameObject* go) {
            if (!go->transform()->parent() && !inScenes.count(go)) kept.push_back(go);
        },
        true);
    return kept;
}

std::vector<GameObject*> RootsOf(std::string_view sceneName) {
    // Tested before the loaded scenes, so this name always means the kept roots. Among scenes
    // sharing a name, the first one is used.
    if (sceneName == kKeptRoots) return KeptRoots();
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (Scene scene = SceneManager::GetSceneAt(i); scene.name() == sceneName)
            return scene.GetRootGameObjects();
    return {};
}

// Both views call this every frame, so the label is touched only when its text differs; a view
// without a label does nothing here.
void ShowText(Text* label, std::string text) {
    if (label && label->text() != text) label->SetText(std::move(text));
}

}  // namespace

std::string RuntimeHierarchy::Dump() const {
    std::string out;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene scene = SceneManager::GetSceneAt(i);
        out += scene.name() + '\n';
        for (GameObject* root : scene.GetRootGameObjects()) DumpTree(root, 1, out);
    }
    const std::vector<GameObject*> kept = KeptRoots();
    if (!kept.empty()) {
        out += std::string(kKeptRoots) + '\n';
        for (GameObject* root : kept) DumpTree(root, 1, out);
    }
    return out;
}

bool RuntimeHierarchy::SelectPath(std::string_view path) {
    // For "Main/Player/Arm" the scene is "Main", the root name "Player", and "Arm" is left for
    // FindUnder. A path without a slash names only a scene and selects nothing.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view rest = path.substr(slash + 1);
    const size_t next = rest.find('/');
    const std::string_view rootName = rest.substr(0, next);
    // Roots may share a name, so a root that lacks the rest of the path does not end the search.
    // When all fail, the current selection stays as it was.
    for (GameObject* root : RootsOf(path.substr(0, slash))) {
        if (root->name() != rootName) continue;
        GameObject* found = next == std::string_view::npos ? root : FindUnder(root, rest.substr(next + 1));
        if (found) {
            Select(found);
            return true;
        }
    }
    return false;
}

// A null target is passed on too, which empties the inspector along with the selection.
void RuntimeHierarchy::Select(GameObject* target) {
    m_selected = target;
    if (RuntimeInspector* inspector = m_inspector.get()) inspector->Inspect(target);
}

void RuntimeHierarchy::LateUpdate() {
    ShowText(output.get(), Dump());
}

void RuntimeHierarchy::Reflect(TypeBuilder<RuntimeHierarchy>& t) {
    t.Field("output", &RuntimeHierarchy::output);
}

std::string RuntimeInspector::Dump() const {
    GameObject* go = m_target.get();
    if (!go) return {};
    std::string out = go->name() + '\n';
    for (Component* c : go->GetComponents<Component>()) {
        // The lookup uses the component's run-time type, not Component. Without a usable entry
        // there are no fields to read, so only the type name is written.
        const ComponentEntry* entry = FindComponentEntry(typeid(*c));
        if (!entry || !entry->type) {
            out += "[" + CppName(typeid(*c)) + "]\n";
            continue;
        }
        out += "[" + std::string(entry->type->Name()) + "]\n";
        // Fields are read through the pointer the entry derives from c, not through c itself.
        void* self = entry->self(c);
        for (const FieldInfo& field : entry->type->AllFields()) {
            if (field.IsStatic()) continue;
            std::string value;
            try {
                field.AppendJson(self, value);
            } catch (const std::exception& e) {
                // A field that throws shows its message in place of the value, replacing anything
                // already appended, and the remaining fields are still listed.
                value = std::string("<") + e.what() + ">";
            }
            out += "  " + std::string(field.Name()) + ": " + value + '\n';
        }
    }
    return out;
}

void RuntimeInspector::LateUpdate() {
    ShowText(output.get(), Dump());
}

void RuntimeInspector::Reflect(TypeBuilder<RuntimeInspector>& t) {
    t.Field("output", &RuntimeInspector::output);
}

}  // namespace Engine

// Declared beside the types, compiled here once.
template struct Engine::RegisterComponent<Engine::RuntimeHierarchy>;
template struct Engine::RegisterComponent<Engine::RuntimeInspector>;
