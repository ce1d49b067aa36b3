/*
 * Builds live object trees from JSON and writes live trees back to JSON, so copying a live object
 * is a write followed by a build. A build has two passes: BuildNode first creates the objects and
 * their components, then the queued component fields are read, when any object in the tree can be
 * found by path. Thread-local stacks carry the current root and the templates in progress, since
 * the field codecs reach ResolveSceneRef and WriteSceneRef without being handed either. Errors in
 * the tree's structure abandon that tree, while a component whose fields fail to read costs only a
 * warning. World's BeginBuild and EndBuild bracket the work, and names and placement are settled
 * before EndBuild wakes the roots.
 */
#include "engine/assets/Prefab.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LayerMask.h"
#include "engine/loop/World.h"
#include "engine/reflection/ReflectionExceptions.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

namespace {

// What scene references inside a tree resolve against while it is built or written.
struct TreeContext {
    // Set only once the tree's objects exist. While it is null, ResolveSceneRef refuses "$object"
    // paths with a warning.
    GameObject* buildRoot = nullptr;
    // Set only while writing; WriteSceneRef writes null for every reference without it.
    const GameObject* writeRoot = nullptr;
    std::string source;
    // Keyed by instance ID. Null except when a live object is copied, so "$instance" references
    // resolve to null in trees built from templates.
    std::unordered_map<int, Object*>* externals = nullptr;  // objects outside a copied tree
};
// A stack, because a nested template reads its fields in the middle of an outer build; the
// innermost entry is the one references use. It holds plain pointers, so each context must outlive
// the ContextScope that pushed it.
thread_local std::vector<TreeContext*> t_contexts;

// Pops in the destructor, so an exception thrown while fields are read or written still restores
// the outer context.
struct ContextScope {
    explicit ContextScope(TreeContext* c) { t_contexts.push_back(c); }
    ~ContextScope() { t_contexts.pop_back(); }
};
TreeContext* Current() {
    return t_contexts.empty() ? nullptr : t_contexts.back();
}

// The templates being built, outermost first: a template met again inside itself would be
// built forever.
struct TemplateInProgress {
    // The address of the JSON tree is the template's identity, so the check for self-containment
    // does not depend on labels.
    const Json* tree;
    std::string label;
};
thread_local std::vector<TemplateInProgress> t_templates;
// With 64 templates open, the next one throws. This also stops a chain of templates whose roots
// are themselves "$template" nodes, where the tree depth does not grow.
constexpr size_t kMaxTemplateNesting = 64;
// What one build may make (nested templates included): a few kilobytes of templates that copy
// templates that copy templates... would otherwise make millions of objects, or a tree deep
// enough that building, waking or copying it overflows the stack.
constexpr size_t kMaxTreeObjects = 20000;
// The root is at depth 0, so the deepest level allowed is 255. WriteNode applies the same limit
// when a live object is copied.
constexpr int kMaxTreeDepth = 256;

// Falls back to the source for a template that has no address, so chains in error messages still
// name it.
std::string TemplateLabel(const Prefab& prefab) {
    std::string address = Addressables::AddressOf(&prefab);
    return address.empty() ? prefab.Source() : address;
}

// Marks a template as being built for as long as the scope lives. The constructor throws before it
// pushes, so a refused template leaves the stack as it was and no destructor runs for it.
struct TemplateScope {
    TemplateScope(const Prefab& prefab, const std::string& label) {
        for (size_t i = 0; i < t_templates.size(); ++i) {
            if (t_templates[i].tree != &prefab.Tree()) continue;
            std::string chain;
            // The chain starts where the template was first met: with A and B open and A met
            // again, the message ends in "A -> B -> A".
            for (size_t j = i; j < t_templates.size(); ++j) chain += t_templates[j].label + " -> ";
            throw JsonException("template '" + label + "' contains itself: " + chain + label);
        }
        if (t_templates.size() >= kMaxTemplateNesting)
            throw JsonException("templates nested more than " + std::to_string(kMaxTemplateNesting) +
                                " deep: " + t_templates.front().label + " -> ... -> " + label);
        t_templates.push_back({&prefab.Tree(), label});
    }
    ~TemplateScope() { t_templates.pop_back(); }
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

// Gives the object itself for a GameObject, the owner for a component, and null for anything else,
// such as an asset, which has no place in a tree.
GameObject* OwnerOf(const Object* o) {
    if (auto* go = dynamic_cast<const GameObject*>(o)) return const_cast<GameObject*>(go);
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject();
    return nullptr;
}

// "" for the root, "A/B" below it; false when `go` is not in the root's tree.
bool PathFrom(const GameObject* root, const GameObject* go, std::string& path) {
    // Names are gathered on the way up and joined in reverse. For Bolt under Wheel under the root,
    // parts is {Bolt, Wheel} and the path becomes "Wheel/Bolt". The root's own name is left out,
    // and `path` is untouched when the climb ends without meeting the root.
    std::vector<std::string> parts;
    for (const GameObject* g = go; g;
         g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        if (g == root) {
            path.clear();
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return true;
        }
        parts.push_back(g->name());
    }
    return false;
}

// A component already added whose fields are still to be read. `json` points into the tree being
// built, so that tree must stay alive until the second pass is over.
struct Pending {
    Component* component;
    const ComponentEntry* entry;
    const Json* json;
};

// Serves both a new object and the overrides on a nested template's root, so keys that are absent
// leave the present values alone. Bad position, rotation or scale values throw and abandon the
// tree, unlike the type's own fields further down, which only warn.
void ReadTransform(GameObject* go, const Json& t, const std::string& source) {
    if (!t.is_object()) throw JsonException("\"transform\" must be an object");
    if (auto it = t.find("$type"); it != t.end() && it->is_string() && *it != "Transform") {
        const ComponentEntry* entry = FindComponentEntry(it->get<std::string>());
        if (!entry) throw JsonException("unknown transform type '" + it->get<std::string>() + "'");
        entry->add(go);
    }
    // Fetched after the add above, so the values go to the transform the object has once its
    // special type is in place.
    Transform* tr = go->transform();
    Vector3 v;
    if (auto it = t.find("position"); it != t.end()) {
        // Starting from the current value means that whatever the codec does not set keeps what it
        // had.
        v = tr->localPosition();
        FieldCodec<Vector3>::FromJson(v, *it);
        tr->SetLocalPosition(v);
    }
    if (auto it = t.find("rotation"); it != t.end()) {
        Quaternion q = tr->localRotation();
        FieldCodec<Quaternion>::FromJson(q, *it);
        tr->SetLocalRotation(q);
    }
    if (auto it = t.find("scale"); it != t.end()) {
        v = tr->localScale();
        FieldCodec<Vector3>::FromJson(v, *it);
        tr->SetLocalScale(v);
    }
    // The lookup uses the dynamic type, so a registered special transform also reads its own
    // fields from the same JSON object.
    if (const ComponentEntry* entry = FindComponentEntry(typeid(*tr))) {
        try {
            entry->type->ReadJson(entry->self(tr), t);
        } catch (const std::exception& e) {
            Debug::LogWarning("[Content] " + source + ": transform of '" + go->name() + "': " + e.what());
        }
    }
}

GameObject* BuildNode(const Json& node, Transform* parent, std::vector<Pending>& pending,
                      std::vector<GameObject*>& created, const std::string& source, int depth);

GameObject* BuildNested(const Json& node, Transform* parent, std::vector<GameObject*>& created,
                        const std::string& source, int depth) {
    // `at` throws if the key is missing and `get` throws if it is not text; either one abandons
    // the whole outer tree.
    std::string address = node.at("$template").get<std::string>();
    auto prefab = Addressables::LoadAssetSync<Prefab>(address);
    if (!prefab) throw JsonException("template '" + address + "' could not be loaded");
    // Held until the function returns, so it covers every template met while this one is built.
    // `prefab` is declared earlier and so outlives it, along with the JSON that `pending` points
    // into.
    TemplateScope inProgress(*prefab, address);
    // References inside the nested template are relative to its own root.
    TreeContext nested;
    nested.source = prefab->Source();
    // Separate from the caller's list, because these fields must be read against the nested root.
    // `created` stays shared, so nested objects count towards the outer tree's limit.
    std::vector<Pending> pending;
    // Passes `depth` unchanged: the template's root takes the place of the node that names it and
    // adds no level.
    GameObject* root = BuildNode(prefab->Tree(), parent, pending, created, nested.source, depth);
    nested.buildRoot = root;
    {
        ContextScope scope(&nested);
        ContentPack::Reading reading(nested.source);
        for (auto& p : pending) {
            try {
                p.entry->type->ReadJson(p.entry->self(p.component), *p.json);
            } catch (const std::exception& e) {
                Debug::LogWarning("[Content] " + nested.source + ": " + std::string(p.entry->type->Name()) +
                                  ": " + e.what());
            }
        }
    }
    // The referring node's overrides come after the template's own values and so win. Only name,
    // transform and active are taken from that node; its other keys are not read. Transform
    // warnings name the outer source, where these values are written.
    if (auto it = node.find("name"); it != node.end()) root->SetName(it->get<std::string>());
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(root, *it, source);
    if (auto it = node.find("active"); it != node.end()) root->SetActive(it->get<bool>());
    return root;
}

// `depth` counts the levels above this node in the whole tree being built, across templates.
GameObject* BuildNode(const Json& node, Transform* parent, std::vector<Pending>& pending,
                      std::vector<GameObject*>& created, const std::string& source, int depth) {
    if (!node.is_object()) throw JsonException("an object tree must be a JSON object");
    // Comes before the limits because this node makes no object itself; the template's root passes
    // through the same checks under the same depth.
    if (node.contains("$template")) return BuildNested(node, parent, created, source, depth);
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end()) name = it->get<std::string>();
    if (depth >= kMaxTreeDepth)
        throw JsonException("\"children\" of '" + (parent ? parent->gameObject()->name() : name) + "' in " +
                            source + " nest the tree deeper than " + std::to_string(kMaxTreeDepth) +
                            " levels; it is not built");
    // Checked before creating, so the 20000th object is made and the next one throws.
    if (created.size() >= kMaxTreeObjects)
        throw JsonException("\"children\" of '" + (parent ? parent->gameObject()->name() : name) + "' in " +
                            source + " make the tree more than " + std::to_string(kMaxTreeObjects) +
                            " objects; it is not built");
    GameObject* go = GameObject::Create(name, parent);
    // A parent is recorded before its children, which makes the first entry the root of the whole
    // tree. BuildOne relies on this to clean up.
    created.push_back(go);
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer()) {
            go->SetLayer(it->get<int>());
        } else if (it->is_string()) {
            int layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0)
                Debug::LogWarning("[Content] " + source + ": unknown layer '" + it->get<std::string>() + "'");
            // An unknown layer name falls back to layer 0 with a warning, while a number is used
            // as given.
            go->SetLayer(layer < 0 ? 0 : layer);
        }
    }
    if (auto it = node.find("tag"); it != node.end()) go->SetTag(it->get<std::string>());
    if (auto it = node.find("transform"); it != node.end()) ReadTransform(go, *it, source);
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) throw JsonException("\"components\" must be an array");
        for (const Json& c : *it) {
            auto type = c.find("$type");
            // An entry without a type name is a malformed tree and abandons it. An unknown type
            // name below loses only that component, and the rest of the tree is still built.
            if (!c.is_object() || type == c.end() || !type->is_string())
                throw JsonException("a component needs a \"$type\" name");
            const ComponentEntry* entry = FindComponentEntry(type->get<std::string>());
            if (!entry) {
                Debug::LogWarning("[Content] " + source + ": unknown component type '" +
                                  type->get<std::string>() + "' on '" + go->name() + "'");
                continue;
            }
            // The component is added now but read later, since its fields may refer to objects
            // further on in the tree that do not exist yet.
            pending.push_back(Pending{entry->add(go), entry, &c});
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) throw JsonException("\"children\" must be an array");
        // Children add to the same `pending`, so their fields wait until the whole tree stands. A
        // nested template among them has read its own fields by the time its call returns.
        for (const Json& child : *it) BuildNode(child, go->transform(), pending, created, source, depth + 1);
    }
    if (auto it = node.find("active"); it != node.end()) go->SetActive(it->get<bool>());
    return go;
}

// Builds one tree and reports failure as null instead of throwing, so BuildTrees can go on with
// the other trees. The caller must have called World::BeginBuild, and must pass the result to
// EndBuild.
GameObject* BuildOne(const Json& tree, Transform* parent, TreeContext& ctx) {
    std::vector<Pending> pending;
    std::vector<GameObject*> created;
    GameObject* root = nullptr;
    try {
        root = BuildNode(tree, parent, pending, created, ctx.source, 0);
        // Must precede the reads below, as paths in references start from this root.
        ctx.buildRoot = root;
        ContextScope scope(&ctx);
        ContentPack::Reading reading(ctx.source);
        for (auto& p : pending) {
            // Caught for each component, so one bad set of fields does not stop the others from
            // being read.
            try {
                p.entry->type->ReadJson(p.entry->self(p.component), *p.json);
            } catch (const std::exception& e) {
                Debug::LogWarning("[Content] " + ctx.source + ": " + std::string(p.entry->type->Name()) +
                                  " on '" + p.component->gameObject()->name() + "': " + e.what());
            }
        }
        return root;
    } catch (const std::exception& e) {
        Debug::LogError("[Content] " + ctx.source + ": " + e.what());
        // `root` is still null if BuildNode threw, so the partial tree is reached through the
        // first object created. The list is empty when the failure came before any object was
        // made.
        if (!created.empty()) {
            created.front()->SetActive(false);
            Object::Destroy(created.front());
        }
        return nullptr;
    }
}

// The component's fields after what `out` already holds ("$type" first).
void AppendFields(const ComponentEntry& entry, Component* c, Json& out) {
    // Written to a separate value and then merged key by key, so the entries already in `out` stay
    // unless a field has the same key.
    Json fields;
    entry.type->WriteJson(entry.self(c), fields);
    for (auto& [key, value] : fields.items()) out[key] = value;
}

// Produces the form BuildNode reads, with every nested object written out in full and no
// "$template" nodes. Needs a context with writeRoot in place for scene references to be written.
// Too deep a tree throws, which Instantiate turns into a logged null and WriteTree passes on to
// its caller.
void WriteNode(GameObject* go, Json& out, int depth = 0) {
    if (depth >= kMaxTreeDepth)
        throw JsonException("'" + go->name() + "' lies deeper than " + std::to_string(kMaxTreeDepth) +
                            " levels below the object copied; it is not copied");
    out = Json::object();
    out["name"] = go->name();
    // The object's own flag, not the state it gets from its parents, so a copy of an active child
    // of an inactive parent is itself active.
    out["active"] = go->activeSelf();
    out["layer"] = go->layer();
    out["tag"] = go->tag();
    Transform* tr = go->transform();
    Json t = Json::object();
    if (tr->GetTypeName() != "Transform") t["$type"] = std::string(tr->GetTypeName());
    if (const ComponentEntry* entry = FindComponentEntry(typeid(*tr))) AppendFields(*entry, tr, t);
    // Written after the type's own fields, so these local values win if a field uses the same key.
    FieldCodec<Vector3>::ToJson(tr->localPosition(), t["position"]);
    FieldCodec<Quaternion>::ToJson(tr->localRotation(), t["rotation"]);
    FieldCodec<Vector3>::ToJson(tr->localScale(), t["scale"]);
    out["transform"] = std::move(t);
    Json comps = Json::array();
    for (auto& c : go->Components()) {
        // The transform has its own "transform" entry; listing it here too would have the build
        // add it a second time as a component.
        if (c.get() == tr || !c->IsAlive()) continue;
        const Component& comp = *c;
        const ComponentEntry* entry = FindComponentEntry(typeid(comp));
        if (!entry) {
            Debug::LogWarning("[Content] " + std::string(c->GetTypeName()) + " on '" + go->name() +
                              "' is not a registered component type and is not copied");
            continue;
        }
        Json cj = Json::object();
        cj["$type"] = std::string(entry->type->Name());
        AppendFields(*entry, c.get(), cj);
        comps.push_back(std::move(cj));
    }
    out["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : tr->Children()) {
        Json cj;
        WriteNode(child->gameObject(), cj, depth + 1);
        children.push_back(std::move(cj));
    }
    out["children"] = std::move(children);
}

}  // namespace

// Takes its name from the tree's root when that is text. A null tree is tolerated here, but Tree()
// dereferences the pointer and needs a real one.
Prefab::Prefab(std::shared_ptr<const Json> tree, std::string source)
    : Object(), m_tree(std::move(tree)), m_source(std::move(source)) {
    if (m_tree && m_tree->is_object())
        if (auto it = m_tree->find("name"); it != m_tree->end() && it->is_string())
            SetName(it->get<std::string>());
}

namespace detail {

// Returns one entry for each tree, in the same order, with null for a tree that failed. Callers
// can therefore match results to inputs, while EndBuild gets only the roots that were built.
std::vector<GameObject*> BuildTrees(const std::vector<const Json*>& trees, Transform* parent,
                                    const std::string& source, const std::string& rootSuffix) {
    World& world = World::Get();
    world.BeginBuild();
    std::vector<GameObject*> roots;
    for (const Json* tree : trees) {
        // Each tree has its own context, so a reference in one root cannot reach objects under
        // another.
        TreeContext ctx;
        ctx.source = source;
        roots.push_back(BuildOne(*tree, parent, ctx));
    }
    std::vector<GameObject*> built;
    for (GameObject* r : roots)
        if (r) {
            if (!rootSuffix.empty()) r->SetName(r->name() + rootSuffix);
            built.push_back(r);
        }
    world.EndBuild(built);
    return roots;
}

// Sets no externals, so references to objects outside `root` are written as null.
Json WriteTree(GameObject* root) {
    TreeContext ctx;
    ctx.writeRoot = root;
    ContextScope scope(&ctx);
    Json out;
    WriteNode(root, out);
    return out;
}

// Turns a written reference into a live object. `accept` tells whether the field can hold a
// candidate. A reference of the wrong shape throws, while a target that cannot be found gives
// null.
Object* ResolveSceneRef(const Json& in, bool (*accept)(const Object*)) {
    if (in.is_null()) return nullptr;
    TreeContext* ctx = Current();
    // This form exists only within one copy of a live object. The ID is looked up in that copy's
    // own map, and the target must still be alive and acceptable to the field.
    if (in.is_object() && in.contains("$instance")) {
        if (ctx && ctx->externals) {
            auto it = ctx->externals->find(in["$instance"].get<int>());
            if (it != ctx->externals->end() && it->second && it->second->IsAlive() && accept(it->second))
                return it->second;
        }
        return nullptr;
    }
    if (!in.is_object() || !in.contains("$object") || !in["$object"].is_string())
        throw JsonException("a scene reference is {\"$object\": path} or null");
    if (!ctx || !ctx->buildRoot) {
        Debug::LogWarning("[Content] a scene reference can only be read while a template is built");
        return nullptr;
    }
    std::string path = in["$object"].get<std::string>();
    // An empty path means the root itself, matching what PathFrom writes for it.
    Transform* t = path.empty() ? ctx->buildRoot->transform() : ctx->buildRoot->transform()->Find(path);
    if (!t) {
        Debug::LogWarning("[Content] " + ctx->source + ": no object at '" + path + "'");
        return nullptr;
    }
    GameObject* go = t->gameObject();
    std::string component;
    if (auto it = in.find("$component"); it != in.end() && it->is_string())
        component = it->get<std::string>();
    // With no component named, the object itself is preferred; if the field does not take it, the
    // first live component that `accept` allows is returned.
    if (component.empty() && accept(go)) return go;
    // Lets a reference name a base type: a component whose registered type derives from it matches
    // as well as one with exactly that name.
    const TypeInfo* wanted = component.empty() ? nullptr : FindType(component);
    for (auto& c : go->Components()) {
        if (!c->IsAlive() || !accept(c.get())) continue;
        if (component.empty() || c->GetTypeName() == component) return c.get();
        if (wanted) {
            const Component& comp = *c;
            const ComponentEntry* e = FindComponentEntry(typeid(comp));
            if (e && e->type->IsA(*wanted)) return c.get();
        }
    }
    Debug::LogWarning("[Content] " + ctx->source + ": '" + path + "' has no matching " +
                      (component.empty() ? std::string("object") : component));
    return nullptr;
}

// Writes a path for a target inside the tree, so a copy refers to its own counterpart. A target
// outside it becomes an instance ID when a live object is copied, and null otherwise.
void WriteSceneRef(const Object* target, Json& out) {
    TreeContext* ctx = Current();
    if (!target || !target->IsAlive() || !ctx || !ctx->writeRoot) {
        out = nullptr;
        return;
    }
    GameObject* owner = OwnerOf(target);
    std::string path;
    if (owner && PathFrom(ctx->writeRoot, owner, path)) {
        out = Json::object();
        out["$object"] = path;
        // Added only when the target is a component; without it the path stands for the object.
        if (target != owner) out["$component"] = std::string(target->GetTypeName());
        return;
    }
    if (ctx->externals) {
        (*ctx->externals)[target->GetInstanceID()] = const_cast<Object*>(target);
        out = Json::object();
        out["$instance"] = target->GetInstanceID();
        return;
    }
    out = nullptr;
}

}  // namespace detail

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // An optional lets the constructor's exception be caught here while the scope itself lives on
    // past the try block and covers the build.
    std::optional<TemplateScope> inProgress;
    try {
        inProgress.emplace(prefab, TemplateLabel(prefab));
    } catch (const std::exception& e) {
        Debug::LogError("[Content] " + prefab.Source() + ": " + e.what());
        return nullptr;
    }
    auto roots = detail::BuildTrees({&prefab.Tree()}, parent, prefab.Source(), "(Clone)");
    return roots.empty() ? nullptr : roots.front();
}

// A null or dead original throws, whereas a tree that cannot be written or built is logged and
// gives null.
GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive())
        throw ArgumentException("The Object you want to instantiate is null.");
    // Filled while the original is written and read while the copy is built, so it must outlive
    // both contexts. Outside references in the copy thus point at the same objects as the
    // original's.
    std::unordered_map<int, Object*> externals;
    Json tree;
    {
        // This context ends with the block, so the writing root is off the stack before the build
        // starts.
        TreeContext ctx;
        ctx.writeRoot = original;
        ctx.externals = &externals;
        ContextScope scope(&ctx);
        try {
            WriteNode(original, tree);
        } catch (const JsonException& e) {
            Debug::LogError("[Content] copy of '" + original->name() + "': " + e.what());
            return nullptr;
        }
    }
    World& world = World::Get();
    world.BeginBuild();
    TreeContext ctx;
    ctx.source = "copy of '" + original->name() + "'";
    ctx.externals = &externals;
    GameObject* copy = BuildOne(tree, parent, ctx);
    if (copy) {
        copy->SetName(original->name() + "(Clone)");  // before it wakes
        // The build has already copied the local values, which count from the new parent. For an
        // original at local x = 1 under an unrotated, unscaled parent at x = 10, a copy without a
        // parent lands at 1, or at 11 when the world position stays. Scale remains the local value
        // either way.
        if (worldPositionStays) {
            copy->transform()->SetPosition(original->transform()->position());
            copy->transform()->SetRotation(original->transform()->rotation());
        }
    }
    // Called even when the build failed, with an empty list, so that every BeginBuild has its
    // EndBuild.
    world.EndBuild(copy ? std::vector<GameObject*>{copy} : std::vector<GameObject*>{});
    return copy;
}

namespace detail {
// Defined here so that the inline field codec in Prefab.h can load templates without that header
// including Addressables.
std::shared_ptr<Prefab> LoadPrefabForField(const std::string& address) {
    return Addressables::LoadAssetSync<Prefab>(address);
}
}  // namespace detail

}  // namespace Engine
