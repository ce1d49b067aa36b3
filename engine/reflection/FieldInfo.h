#pragma once
// One registered field of a type: its name, kind, attributes and type-erased access. The object
// pointer every accessor takes points at an object of the type the field was obtained from
// (TypeInfo::Fields / AllFields), base-class fields included.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflection/FieldCodec.h"

namespace Engine {

class FieldInfo {
public:
    std::string_view Name() const { return m_name; }
    FieldKind Kind() const { return m_ops->kind; }
    // The kind of a list's elements; the field's own kind otherwise.
    FieldKind ElementKind() const { return m_ops->element ? m_ops->element->kind : m_ops->kind; }
    // The registered type of a nested value or of list elements, else null.
    const TypeInfo* ValueType() const { return m_ops->valueType(); }
    const TypeInfo* DeclaringType() const { return m_declaringType; }
    const std::type_info& CppType() const { return *m_ops->type; }
    bool IsStatic() const { return m_isStatic; }
    std::string TypeDisplayName() const { return m_ops->displayName(); }
    // "Int32 m_count": the field's type and name, as error messages show it.
    std::string ToString() const { return TypeDisplayName() + " " + m_name; }
    // Names the field was stored under before a rename; reading JSON accepts them.
    const std::vector<std::string>& FormerNames() const { return m_formerNames; }

    template <class A>
    const A* GetAttribute() const {
        for (const auto& a : m_attributes)
            if (auto p = std::any_cast<A>(&a)) return p;
        return nullptr;
    }
    template <class A>
    bool HasAttribute() const {
        return GetAttribute<A>() != nullptr;
    }

    void* Address(void* obj) const { return m_address(obj); }
    const void* Address(const void* obj) const { return m_address(const_cast<void*>(obj)); }

    // Typed access; an InvalidCastException when the field does not hold a V.
    template <class V>
    V& Value(void* obj) const {
        CheckType(typeid(V), TypeName<V>());
        return *static_cast<V*>(Address(obj));
    }
    template <class V>
    const V& Value(const void* obj) const {
        CheckType(typeid(V), TypeName<V>());
        return *static_cast<const V*>(Address(obj));
    }

    // Sets the field from text with the invariant rules (see FromText); throws on bad text and
    // leaves the field unchanged then.
    void SetFromText(void* obj, std::string_view text) const { m_ops->fromText(Address(obj), text); }
    // Enumerations inside this field are written as their numbers (EnumsAsNumbers()).
    bool WritesEnumsAsNumbers() const { return m_enumsAsNumbers; }
    // The field is left out of written JSON while it holds an empty value (OmittedWhenEmpty()).
    bool IsOmitted(const void* obj) const { return m_omitWhenEmpty && m_isEmpty && m_isEmpty(Address(obj)); }
    void WriteJson(const void* obj, Json& out) const {
        if (!m_enumsAsNumbers) return m_ops->toJson(Address(obj), out);
        detail::JsonSwitchScope numbers(detail::JsonSwitchScope::EnumsAsNumbers, true);
        m_ops->toJson(Address(obj), out);
    }
    // The same value as compact JSON text (what WriteJson + JsonUtility::Dump give).
    void AppendJson(const void* obj, std::string& out) const {
        if (!m_enumsAsNumbers) return m_ops->appendJson(Address(obj), out);
        detail::JsonSwitchScope numbers(detail::JsonSwitchScope::EnumsAsNumbers, true);
        m_ops->appendJson(Address(obj), out);
    }
    // Throws on a value of the wrong shape; the field may then hold part of it.
    void ReadJson(void* obj, const Json& in) const { m_ops->fromJson(Address(obj), in); }
    // Copies this field's value from one object of the type to another, as the field's type
    // assigns (references stay references); false when the type cannot be assigned.
    bool CopyValue(void* to, const void* from) const {
        if (!m_ops->copy) return false;
        m_ops->copy(Address(to), Address(from));
        return true;
    }

private:
    template <class>
    friend class TypeBuilder;
    friend class TypeInfo;
    friend class FieldOptions;

    void CheckType(const std::type_info& wanted, std::string_view wantedName) const;

    std::string m_name;
    const ValueOps* m_ops = nullptr;
    std::function<void*(void*)> m_address;
    const TypeInfo* m_declaringType = nullptr;
    bool m_isStatic = false;
    bool m_enumsAsNumbers = false;
    bool m_omitWhenEmpty = false;
    // Whether the value at a field's address is empty; set for values that have empty().
    bool (*m_isEmpty)(const void*) = nullptr;
    std::vector<std::string> m_formerNames;
    std::vector<std::any> m_attributes;
};

}  // namespace Engine
