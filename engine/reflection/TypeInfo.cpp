/*
 * Holds the run-time descriptions of registered types and walks them to read and write JSON.
 * Finish flattens a type's own and inherited members into lists once, after registration has
 * filled them; lookups and JSON calls then use those lists without climbing the base chain.
 * WriteJson builds a tree and AppendJson writes compact text directly, falling back to the tree
 * when keys could collide. Finished descriptions are handed to one registry, which owns them and
 * answers searches by name or C++ type.
 */
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/reflection/JsonUtility.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

TypeInfo::TypeInfo(std::string name, std::string fullName, const std::type_info& type)
    : m_name(std::move(name)), m_fullName(std::move(fullName)), m_type(&type) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->m_base)
        if (t == &other) return true;
    return false;
}

// Each step applies that type's own base conversion, because a base subobject may lie at another
// address than the whole object. Null means `target` is not on the base chain.
void* TypeInfo::UpcastTo(const TypeInfo& target, void* obj) const {
    const TypeInfo* t = this;
    while (t != &target) {
        if (!t->m_base) return nullptr;
        obj = t->m_toBase(obj);
        t = t->m_base;
    }
    return obj;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : m_allFields)
        if (f.Name() == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const auto& m : m_allMethods)
        if (m.Name() == name) return &m;
    return nullptr;
}

void TypeInfo::Finish() {
    // Own members go in before the base's, so FindField and FindMethod, which return the first
    // match, prefer a derived member over a base member of the same name. Static fields can be
    // found by name but are left out of JSON.
    m_allFields = m_fields;
    m_allMethods = m_methods;
    for (const auto& f : m_fields)
        if (!f.IsStatic()) m_serialized.push_back(f);
    // The base is already finished here: TypeBuilder::Base obtains it through TypeOf, which
    // returns only after the base's own Finish.
    if (m_base) FinishBase();
    m_keyTexts.clear();
    for (size_t i = 0; i < m_serialized.size(); ++i) {
        // The key between its comma and its colon (",\"name\":"); the first member of an
        // object is written without the comma.
        std::string key = ",";
        detail::AppendJsonString(key, m_serialized[i].Name());
        key += ':';
        m_keyTexts.push_back(std::move(key));
        if (m_serialized[i].Name() == "$type") m_typeKeyField = true;
        // A derived field may reuse a base field's name. The tree holds one entry per key, but
        // appended text would repeat the key, so AppendJson has to know.
        for (size_t j = 0; j < i; ++j)
            if (m_serialized[j].Name() == m_serialized[i].Name()) m_sharedKeys = true;
    }
}

void TypeInfo::FinishBase() {
    // Base members, re-bound so that they take an object of this type.
    auto toBase = m_toBase;
    // Takes a copy, so the base's own list stays as it is. The conversions stack up: with A the
    // base of B and B the base of C, B's list already turns a B into an A, and C adds the step
    // from C to B.
    auto rebind = [toBase](FieldInfo f) {
        auto inner = std::move(f.m_address);
        f.m_address = [inner, toBase](void* obj) { return inner(toBase(obj)); };
        return f;
    };
    for (const auto& f : m_base->m_allFields) m_allFields.push_back(rebind(f));
    // Here base fields come first, unlike in m_allFields, so JSON lists inherited fields ahead of
    // the type's own.
    std::vector<FieldInfo> serialized;
    for (const auto& f : m_base->m_serialized) serialized.push_back(rebind(f));
    serialized.insert(serialized.end(), m_serialized.begin(), m_serialized.end());
    m_serialized = std::move(serialized);
    for (auto m : m_base->m_allMethods) {
        auto inner = std::move(m.m_invoke);
        m.m_invoke = [inner, toBase](void* obj, const MethodArg& arg) { inner(toBase(obj), arg); };
        m_allMethods.push_back(std::move(m));
    }
}

void TypeInfo::WriteJson(const void* obj, Json& out) const {
    // Runs before any field is looked at, since the hook may change both the values and whether a
    // field counts as empty.
    if (m_beforeSerialize) m_beforeSerialize(obj);
    out = Json::object();
    // Growing the field list would copy the fields written so far (its keys are const).
    out.get_ptr<Json::object_t*>()->reserve(m_serialized.size());
    for (const auto& f : m_serialized)
        if (!f.IsOmitted(obj)) f.WriteJson(obj, out[std::string(f.Name())]);
}

void TypeInfo::AppendJson(const void* obj, std::string& out, bool withTypeName) const {
    // The slower route through a tree, for types where two members would get the same key, "$type"
    // included.
    if (m_sharedKeys || (withTypeName && m_typeKeyField)) {
        Json tree;
        if (withTypeName) {
            Json fields;
            WriteJson(obj, fields);
            tree = Json::object();
            tree["$type"] = m_name;
            for (auto& [key, value] : fields.items()) tree[key] = value;
        } else {
            WriteJson(obj, tree);
        }
        out += JsonUtility::Dump(tree);
        return;
    }
    // Placed after the tree branch because WriteJson runs the hook itself; any earlier and it
    // would run twice for one write.
    if (m_beforeSerialize) m_beforeSerialize(obj);
    out += '{';
    // Number of leading characters to drop from the next key text. It is 1 until something has
    // been written, so fields a and b give {"a":1,"b":2}; an omitted field leaves it unchanged, so
    // the first field actually written still loses its comma.
    size_t skipComma = 1;
    if (withTypeName) {
        out += "\"$type\":";
        detail::AppendJsonString(out, m_name);
        skipComma = 0;
    }
    for (size_t i = 0; i < m_serialized.size(); ++i) {
        if (m_serialized[i].IsOmitted(obj)) continue;
        const std::string& key = m_keyTexts[i];
        out.append(key.data() + skipComma, key.size() - skipComma);
        skipComma = 0;
        m_serialized[i].AppendJson(obj, out);
    }
    out += '}';
}

void TypeInfo::ReadJson(void* obj, const Json& in) const {
    if (!in.is_object()) throw JsonException(Format("expected an object, found {0}", in.type_name()));
    for (const auto& f : m_serialized) {
        // The current name wins; former names are tried in the order they were registered, and
        // only while nothing has been found. An absent field keeps its value.
        auto it = in.find(std::string(f.Name()));
        for (size_t i = 0; it == in.end() && i < f.FormerNames().size(); ++i)
            it = in.find(f.FormerNames()[i]);
        if (it == in.end()) continue;
        try {
            f.ReadJson(obj, *it);
        } catch (const std::exception& e) {
            // In a strict read the first bad field ends the whole read, and the hook below does
            // not run. Otherwise the remaining fields are still read and the hook runs even after
            // warnings.
            if (detail::StrictJsonRead()) throw;
            Debug::LogWarning(Format("[Json] {0}.{1} could not be read ({2}); it keeps its value.", m_name,
                                     f.Name(), e.what()));
        }
    }
    if (m_afterDeserialize) m_afterDeserialize(obj);
}

void FieldInfo::CheckType(const std::type_info& wanted, std::string_view wantedName) const {
    // The match is exact, with no conversions: an int field cannot be accessed as a float.
    if (wanted != *m_ops->type)
        throw InvalidCastException(
            Format("Field {0} holds {1}, not {2}.", m_name, TypeDisplayName(), wantedName));
}

namespace {
// `types` owns the descriptions; the maps only point into them. Holding each by unique_ptr keeps
// its address fixed as the vector grows, which the maps and the references kept by TypeOf rely on.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string_view, const TypeInfo*> byFullName;
    std::unordered_map<const std::type_info*, const TypeInfo*> byType;
};
Registry& TheRegistry() {
    // Created on first use, because registrations run during static initialisation, whose order
    // across .cpp files is not defined.
    static Registry registry;
    return registry;
}

std::string_view ArgKindName(MethodArgKind kind) {
    switch (kind) {
        case MethodArgKind::None:
            return "no argument";
        case MethodArgKind::String:
            return "a string";
        case MethodArgKind::Int:
            return "an int";
        case MethodArgKind::Float:
            return "a float";
        case MethodArgKind::Bool:
            return "a bool";
        case MethodArgKind::Object:
            return "an object";
    }
    return "?";
}
}  // namespace

const TypeInfo* FindType(std::string_view name) {
    auto& r = TheRegistry();
    if (auto it = r.byFullName.find(name); it != r.byFullName.end()) return it->second;
    // Short names need not be unique; the type registered first is returned.
    for (const auto& t : r.types)
        if (t->Name() == name) return t.get();
    return nullptr;
}

const TypeInfo* FindType(const std::type_info& type) {
    auto& r = TheRegistry();
    // Compares the type_info objects rather than their addresses, as one type can have several of
    // them across shared libraries.
    for (const auto& [key, info] : r.byType)
        if (*key == type) return info;
    return nullptr;
}

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> list;
    for (const auto& t : TheRegistry().types) list.push_back(t.get());
    return list;
}

namespace detail {
const TypeInfo& RegisterType(std::unique_ptr<TypeInfo> info) {
    auto& r = TheRegistry();
    const TypeInfo* p = info.get();
    r.types.push_back(std::move(info));
    // emplace keeps an existing entry, so the first type registered under a full name stays the
    // one found.
    r.byFullName.emplace(p->FullName(), p);
    r.byType.emplace(&p->CppType(), p);
    return *p;
}

void WriteObjectJson(const TypeInfo& type, const void* obj, Json& out) {
    type.WriteJson(obj, out);
}
void ReadObjectJson(const TypeInfo& type, void* obj, const Json& in) {
    type.ReadJson(obj, in);
}
void AppendObjectJson(const TypeInfo& type, const void* obj, std::string& out) {
    type.AppendJson(obj, out);
}

void ThrowMethodArg(std::string_view method, MethodArgKind expected, const MethodArg& given) {
    // Indexed by the variant's index, so the order must follow the alternatives of MethodArg: an
    // int argument has index 2 and is reported as "an int".
    static constexpr MethodArgKind kinds[] = {MethodArgKind::None, MethodArgKind::String,
                                              MethodArgKind::Int,  MethodArgKind::Float,
                                              MethodArgKind::Bool, MethodArgKind::Object};
    throw ArgumentException(Format("Method {0} takes {1}; it was given {2}.", method, ArgKindName(expected),
                                   ArgKindName(kinds[given.index()])));
}
}  // namespace detail

}  // namespace Engine
