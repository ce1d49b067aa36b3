#pragma once
// Templates (prefabs): a scene-object tree kept as data and copied into the world on demand.
// The same builder makes the roots of scene files, and Instantiate copies a live object by
// writing it in this form first, so references inside the copied tree point at the copies.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ObjectCodecs.h"

namespace Engine {

class Prefab : public Object {
public:
    // `tree` is one object tree in the content format; `source` names it in log lines.
    Prefab(std::shared_ptr<const Json> tree, std::string source);
    std::string_view GetTypeName() const override { return "GameObject"; }
    const Json& Tree() const { return *m_tree; }
    const std::string& Source() const { return m_source; }

protected:
    void OnDestroyRequested() override { MarkDead(); }

private:
    std::shared_ptr<const Json> m_tree;
    std::string m_source;
};

// Copies of templates and of live objects. The copy's Awake/OnEnable run after every field of
// the copied tree is set. Null, with an error logged, for a malformed tree.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original ? original->gameObject() : nullptr, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

namespace detail {
// Builds trees into the current scene; `source` names them in log lines. The roots are woken
// when the call returns. Malformed trees log and yield null (their partial objects are
// destroyed).
// `rootSuffix` is appended to each root's name before it wakes ("(Clone)" for copies).
std::vector<GameObject*> BuildTrees(const std::vector<const Json*>& trees, Transform* parent,
                                    const std::string& source, const std::string& rootSuffix = "");
// The content-format tree of a live object (components that are not registered are left out,
// with a warning).
Json WriteTree(GameObject* root);
// The template at `address` for a field; null (logged) when it cannot be loaded.
std::shared_ptr<Prefab> LoadPrefabForField(const std::string& address);
}  // namespace detail

// A field holding a template: its address ({"$ref": address} or the address text); null for none.
template <>
struct FieldCodec<std::shared_ptr<Prefab>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return "GameObject"; }
    static void FromText(std::shared_ptr<Prefab>& v, std::string_view text) {
        v = text.empty() ? nullptr : detail::LoadPrefabForField(std::string(text));
    }
    static void FromJson(std::shared_ptr<Prefab>& v, const Json& in) {
        std::string text;
        if (detail::ClassifyShared(in, text) == detail::SharedJsonKind::Address)
            v = detail::LoadPrefabForField(text);
        else
            v.reset();
    }
    static void ToJson(const std::shared_ptr<Prefab>& v, Json& out) {
        std::string address = v ? detail::AddressOf(v.get()) : std::string();
        if (address.empty())
            detail::WriteNull(out);
        else
            detail::WriteAddress(address, out);
    }
};

}  // namespace Engine
