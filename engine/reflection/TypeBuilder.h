#pragma once
// Registration of a type, once, beside its declaration:
//
//   struct ChapterInfo {
//       Chapter Chapter = Chapter::Unknown;
//       std::vector<PanoramaPostEffectSetting> PanoramaPostEffectSettings;
//       static void Reflect(Engine::TypeBuilder<ChapterInfo>& t) {
//           t.Field("Chapter", &ChapterInfo::Chapter);
//           t.Field("PanoramaPostEffectSettings", &ChapterInfo::PanoramaPostEffectSettings);
//       }
//   };
//
// Reflect may also be private data's own class member, or live in a specialisation of
// Engine::Reflection<T> for types that cannot carry it. Base<B>() links a registered base;
// Method() adds a callable for persistent listeners and animation events. Public
// `OnBeforeSerialize() const` and `OnAfterDeserialize()` members are called around JSON writes
// and reads.
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/reflection/TypeInfo.h"
// Value kinds every registration may use: math types and object references.
#include "engine/reflection/MathCodecs.h"
#include "engine/reflection/ObjectCodecs.h"

namespace Engine {

// Chained options of the field just registered.
class FieldOptions {
public:
    FieldOptions(std::vector<FieldInfo>& fields, size_t index) : m_fields(fields), m_index(index) {}
    // The field was stored under this name before; JSON reading still accepts it.
    FieldOptions& FormerlySerializedAs(std::string oldName) {
        m_fields[m_index].m_formerNames.push_back(std::move(oldName));
        return *this;
    }
    // Enumeration values in this field (its elements and nested records included) are written
    // as their numbers rather than their names, as stored records and flow content keep them.
    // Reading accepts either.
    FieldOptions& EnumsAsNumbers() {
        m_fields[m_index].m_enumsAsNumbers = true;
        return *this;
    }
    // The field is not written while its value is empty (a member added to a stored record, so
    // that records without it keep their bytes); reading without it keeps the default. Only
    // for values that have empty().
    FieldOptions& OmittedWhenEmpty() {
        m_fields[m_index].m_omitWhenEmpty = true;
        return *this;
    }
    // A marker or data attribute, read back with FieldInfo::GetAttribute<A>().
    template <class A>
    FieldOptions& Attribute(A value = A{}) {
        m_fields[m_index].m_attributes.emplace_back(std::move(value));
        return *this;
    }

private:
    std::vector<FieldInfo>& m_fields;
    size_t m_index;
};

namespace detail {
template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const noexcept> : MethodTraits<R (C::*)(A...)> {};

template <class P>
constexpr MethodArgKind ArgKindOf() {
    if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
        return MethodArgKind::String;
    else if constexpr (std::is_same_v<P, int>)
        return MethodArgKind::Int;
    else if constexpr (std::is_same_v<P, float>)
        return MethodArgKind::Float;
    else if constexpr (std::is_same_v<P, bool>)
        return MethodArgKind::Bool;
    else if constexpr (std::is_pointer_v<P>)
        return MethodArgKind::Object;
    else
        static_assert(std::is_pointer_v<P>,
                      "a listener method takes a string, int, float, bool or object pointer");
}

[[noreturn]] void ThrowMethodArg(std::string_view method, MethodArgKind expected, const MethodArg& given);

template <class P>
P MethodArgAs(const MethodArg& arg, std::string_view method) {
    constexpr MethodArgKind kind = ArgKindOf<P>();
    if constexpr (kind == MethodArgKind::String) {
        if (auto s = std::get_if<std::string>(&arg)) return P(*s);
    } else if constexpr (kind == MethodArgKind::Object) {
        if (auto a = std::get_if<std::any>(&arg)) {
            if (!a->has_value() || a->type() == typeid(std::nullptr_t)) return nullptr;
            if (auto p = std::any_cast<P>(a)) return *p;
        }
    } else {
        if (auto v = std::get_if<P>(&arg)) return *v;
    }
    ThrowMethodArg(method, kind, arg);
}

template <class T>
const TypeInfo& BuildType();
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base of T");
        m_info.m_base = &TypeOf<B>();
        m_info.m_toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    template <class V, class C>
    FieldOptions Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to T");
        static_assert(HasFieldCodec<V>,
                      "Field: register the value type (Reflect, EnumInfo) or give it a FieldCodec");
        FieldInfo f;
        f.m_name = std::move(name);
        f.m_ops = &OpsOf<V>();
        f.m_address = [member](void* obj) -> void* { return &(static_cast<T*>(obj)->*member); };
        if constexpr (requires(const V& v) { bool(v.empty()); })
            f.m_isEmpty = [](const void* value) { return bool(static_cast<const V*>(value)->empty()); };
        f.m_declaringType = &m_info;
        m_info.m_fields.push_back(std::move(f));
        return FieldOptions(m_info.m_fields, m_info.m_fields.size() - 1);
    }

    template <class V>
    FieldOptions StaticField(std::string name, V* address) {
        static_assert(HasFieldCodec<V>,
                      "StaticField: register the value type (Reflect, EnumInfo) or give it a FieldCodec");
        FieldInfo f;
        f.m_name = std::move(name);
        f.m_ops = &OpsOf<V>();
        f.m_address = [address](void*) -> void* { return address; };
        f.m_declaringType = &m_info;
        f.m_isStatic = true;
        m_info.m_fields.push_back(std::move(f));
        return FieldOptions(m_info.m_fields, m_info.m_fields.size() - 1);
    }

    template <class M>
    TypeBuilder& Method(std::string name, M method) {
        using Traits = detail::MethodTraits<M>;
        using Args = typename Traits::Args;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "Method: the method must belong to T");
        static_assert(std::tuple_size_v<Args> <= 1, "Method: at most one constant argument");
        MethodInfo m;
        m.m_name = name;
        m.m_declaringType = &m_info;
        if constexpr (std::tuple_size_v<Args> == 0) {
            m.m_argKind = MethodArgKind::None;
            m.m_invoke = [method](void* target, const MethodArg&) { (static_cast<T*>(target)->*method)(); };
        } else {
            using P = std::tuple_element_t<0, Args>;
            m.m_argKind = detail::ArgKindOf<P>();
            m.m_invoke = [method, name](void* target, const MethodArg& arg) {
                (static_cast<T*>(target)->*method)(detail::MethodArgAs<P>(arg, name));
            };
        }
        m_info.m_methods.push_back(std::move(m));
        return *this;
    }

    template <class A>
    TypeBuilder& Attribute(A value = A{}) {
        m_info.m_attributes.emplace_back(std::move(value));
        return *this;
    }

private:
    TypeInfo& m_info;
};

namespace detail {
template <class T>
const TypeInfo& BuildType() {
    auto info =
        std::make_unique<TypeInfo>(std::string(TypeName<T>()), std::string(FullTypeName<T>()), typeid(T));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info->m_factory = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    if constexpr (requires(const T& x) { x.OnBeforeSerialize(); })
        info->m_beforeSerialize = [](const void* p) { static_cast<const T*>(p)->OnBeforeSerialize(); };
    if constexpr (requires(T & x) { x.OnAfterDeserialize(); })
        info->m_afterDeserialize = [](void* p) { static_cast<T*>(p)->OnAfterDeserialize(); };
    TypeBuilder<T> builder(*info);
    if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); })
        T::Reflect(builder);
    else
        Reflection<T>::Reflect(builder);
    info->Finish();
    return RegisterType(std::move(info));
}
}  // namespace detail

// The registered description of T, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    using U = std::remove_cv_t<T>;
    if constexpr (!std::is_same_v<T, U>) {
        return TypeOf<U>();
    } else {
        static_assert(Reflectable<T>, "TypeOf<T>: give T a static void Reflect(Engine::TypeBuilder<T>&)");
        static const TypeInfo& info = detail::BuildType<T>();
        return info;
    }
}

// Registers T at start-up so FindType can find it by name before anything touched it. The line
// beside the type's declaration only declares the registration:
//   inline const Engine::AutoRegister<ChapterSetting> kChapterSettingType;
// One .cpp of the layer (the type's own, or that of the manager that loads it) compiles it:
//   #include "engine/reflection/Registration.h"
//   template struct Engine::AutoRegister<ChapterSetting>;
// so the type's reflection and JSON code is emitted there once, not in every unit that includes
// the header. A registration nobody compiles is a link error naming the type.
template <class T>
struct AutoRegister {
    AutoRegister();
};

}  // namespace Engine
