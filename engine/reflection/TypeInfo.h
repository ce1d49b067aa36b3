#pragma once
// What the registry knows of one type: names, base, factory, fields and methods. Built once per
// type from its Reflect function (see TypeBuilder.h) and shared by CSV, JSON and by-name access.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MethodInfo.h"

namespace Engine {

class TypeInfo;
namespace detail {
template <class T>
const TypeInfo& BuildType();
}

class TypeInfo {
public:
    TypeInfo(std::string name, std::string fullName, const std::type_info& type);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    std::string_view Name() const { return m_name; }          // "MasterModel"
    std::string_view FullName() const { return m_fullName; }  // "Tarn::Common::ChapterInfo"
    const TypeInfo* Base() const { return m_base; }
    const std::type_info& CppType() const { return *m_type; }

    // This type or one derived from `other`.
    bool IsA(const TypeInfo& other) const;
    // `obj` (an object of this type) seen as `target`, one of its bases; null when it is not one.
    void* UpcastTo(const TypeInfo& target, void* obj) const;

    bool CanCreate() const { return static_cast<bool>(m_factory); }
    // A new default object of exactly this type; null for abstract types or types without a
    // public parameterless constructor.
    std::shared_ptr<void> Create() const { return m_factory ? m_factory() : nullptr; }
    // A new object of this type seen as B (a registered base, or this type); null when this
    // type cannot be created or is not a B.
    template <class B>
    std::shared_ptr<B> CreateAs() const;

    // Fields declared by this type itself, in declaration order.
    const std::vector<FieldInfo>& Fields() const { return m_fields; }
    // This type's own fields, then its base's, nearest first (static fields included).
    const std::vector<FieldInfo>& AllFields() const { return m_allFields; }
    // The first of AllFields with this exact name, so a field hides a base field of its name.
    const FieldInfo* FindField(std::string_view name) const;

    const std::vector<MethodInfo>& Methods() const { return m_methods; }
    const std::vector<MethodInfo>& AllMethods() const { return m_allMethods; }
    const MethodInfo* FindMethod(std::string_view name) const;

    template <class A>
    const A* GetAttribute() const {
        for (const auto& a : m_attributes)
            if (auto p = std::any_cast<A>(&a)) return p;
        return nullptr;
    }

    // Writes the instance fields as one JSON object: the base's fields first, each type's in
    // declaration order.
    void WriteJson(const void* obj, Json& out) const;
    // The same object as compact JSON text, written without building the tree (what WriteJson
    // + JsonUtility::Dump give). `withTypeName` puts a "$type" key with the type's name first.
    void AppendJson(const void* obj, std::string& out, bool withTypeName = false) const;
    // Overwrites the fields whose keys (or former names) are present and leaves the others as
    // they are; a field of the wrong shape is logged and keeps its value. Throws JsonException
    // when `in` is not an object.
    void ReadJson(void* obj, const Json& in) const;

private:
    template <class>
    friend class TypeBuilder;
    template <class T>
    friend const TypeInfo& detail::BuildType();

    void Finish();
    void FinishBase();

    std::string m_name;
    std::string m_fullName;
    const std::type_info* m_type;
    const TypeInfo* m_base = nullptr;
    void* (*m_toBase)(void*) = nullptr;
    std::shared_ptr<void> (*m_factory)() = nullptr;
    void (*m_beforeSerialize)(const void*) = nullptr;
    void (*m_afterDeserialize)(void*) = nullptr;
    std::vector<FieldInfo> m_fields;
    std::vector<FieldInfo> m_allFields;
    std::vector<FieldInfo> m_serialized;
    // Per serialized field: its key as JSON text with the colon ("\"name\":").
    std::vector<std::string> m_keyTexts;
    // Two serialized fields share a key (the tree keeps one slot, at the first one's place), or
    // one is called "$type": such objects are written through the tree.
    bool m_sharedKeys = false;
    bool m_typeKeyField = false;
    std::vector<MethodInfo> m_methods;
    std::vector<MethodInfo> m_allMethods;
    std::vector<std::any> m_attributes;
};

// The registered type with this full name, else the first registered with this simple name.
// A type is registered the first time TypeOf<T>() runs (see AutoRegister).
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);
// Every registered type in registration order.
std::vector<const TypeInfo*> RegisteredTypes();

namespace detail {
const TypeInfo& RegisterType(std::unique_ptr<TypeInfo> info);
}

template <class B>
std::shared_ptr<B> TypeInfo::CreateAs() const {
    const TypeInfo& target = TypeOf<B>();
    if (!IsA(target)) return nullptr;
    auto obj = Create();
    if (!obj) return nullptr;
    return std::shared_ptr<B>(obj, static_cast<B*>(UpcastTo(target, obj.get())));
}

}  // namespace Engine
