#pragma once
// Fields that refer to objects:
//   std::shared_ptr<T> - an asset by address ({"$ref": "Settings/X.asset"} or the address text),
//                        or an object written inline ({"$type": "Derived", ...fields}; without
//                        "$type" the declared type); null for none. Lists of them make the
//                        polymorphic lists of settings assets.
//   Ref<T>             - a scene object or component of the template being built
//                        ({"$object": "Child/Sub", "$component": "Image"}; "" is the root).
//   InterfaceRef<I>    - the same, for the first component of the object that implements I.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

namespace detail {
enum class SharedJsonKind { Null, Address, Inline };
// What a JSON value for a shared field holds; `text` receives the address or the "$type" name.
SharedJsonKind ClassifyShared(const Json& in, std::string& text);
// The asset at `address` for a field; null (logged) when missing or of another type.
std::shared_ptr<Object> LoadAssetForField(const std::string& address, std::string_view typeName);
// The registered type named `name` that is (or derives from) `declared`; throws JsonException
// when there is none or it cannot be created.
const TypeInfo& InlineTypeFor(const TypeInfo& declared, const std::string& name);
void ReadInline(const TypeInfo& type, void* obj, const Json& in);
void WriteInline(const TypeInfo& type, const void* obj, bool writeTypeName, Json& out);
void WriteAddress(const std::string& address, Json& out);
void WriteNull(Json& out);
// The address an asset was loaded from, or "" for objects not loaded by address.
std::string AddressOf(const Object* obj);
const TypeInfo* RegisteredDynamicType(const std::type_info& type);
// Resolves a scene reference inside the template being built: the object at the path, or the
// first of its components `accept` takes (by "$component" name when given). Null, with a
// warning, when nothing matches or no template is being built.
Object* ResolveSceneRef(const Json& in, bool (*accept)(const Object*));
void WriteSceneRef(const Object* target, Json& out);
}  // namespace detail

template <Reflectable T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return std::string(TypeName<T>()); }
    static const TypeInfo* NestedType() { return &TypeOf<T>(); }

    static void FromText(std::shared_ptr<T>& v, std::string_view text) {
        if (text.empty()) {
            v.reset();
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>)
            v = std::dynamic_pointer_cast<T>(detail::LoadAssetForField(std::string(text), TypeName<T>()));
        else
            detail::ThrowInvalidCastFromString(TypeName<T>());
    }

    static void FromJson(std::shared_ptr<T>& v, const Json& in) {
        std::string text;
        switch (detail::ClassifyShared(in, text)) {
            case detail::SharedJsonKind::Null:
                v.reset();
                return;
            case detail::SharedJsonKind::Address:
                if constexpr (std::is_base_of_v<Object, T>) {
                    v = std::dynamic_pointer_cast<T>(detail::LoadAssetForField(text, TypeName<T>()));
                    return;
                } else {
                    detail::ThrowJsonExpected(in, "an inline object");
                }
            case detail::SharedJsonKind::Inline: {
                const TypeInfo& type = text.empty() ? TypeOf<T>() : detail::InlineTypeFor(TypeOf<T>(), text);
                std::shared_ptr<void> raw = type.Create();
                if (!raw) detail::ThrowJsonExpected(in, "an object of a type that can be created");
                detail::ReadInline(type, raw.get(), in);
                v = std::shared_ptr<T>(raw, static_cast<T*>(type.UpcastTo(TypeOf<T>(), raw.get())));
                return;
            }
        }
    }

    static void ToJson(const std::shared_ptr<T>& v, Json& out) {
        if (!v) {
            detail::WriteNull(out);
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            std::string address = detail::AddressOf(v.get());
            if (!address.empty()) {
                detail::WriteAddress(address, out);
                return;
            }
        }
        const TypeInfo* dynamic = nullptr;
        const void* obj = v.get();
        if constexpr (std::is_polymorphic_v<T>) {
            dynamic = detail::RegisteredDynamicType(typeid(*v));
            if (dynamic && dynamic != &TypeOf<T>()) obj = dynamic_cast<const void*>(v.get());
        }
        if (!dynamic || !dynamic->IsA(TypeOf<T>())) {
            dynamic = &TypeOf<T>();
            obj = v.get();
        }
        detail::WriteInline(*dynamic, obj, dynamic != &TypeOf<T>(), out);
    }

    // ToJson's value as compact text, without the tree.
    static void AppendJson(const std::shared_ptr<T>& v, std::string& out) {
        if (!v) {
            out += "null";
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            std::string address = detail::AddressOf(v.get());
            if (!address.empty()) {
                out += "{\"$ref\":";
                detail::AppendJsonString(out, address);
                out += '}';
                return;
            }
        }
        const TypeInfo* dynamic = nullptr;
        const void* obj = v.get();
        if constexpr (std::is_polymorphic_v<T>) {
            dynamic = detail::RegisteredDynamicType(typeid(*v));
            if (dynamic && dynamic != &TypeOf<T>()) obj = dynamic_cast<const void*>(v.get());
        }
        if (!dynamic || !dynamic->IsA(TypeOf<T>())) {
            dynamic = &TypeOf<T>();
            obj = v.get();
        }
        dynamic->AppendJson(obj, out, dynamic != &TypeOf<T>());
    }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return std::string(TypeName<T>()); }
    static void FromText(Ref<T>&, std::string_view) { detail::ThrowInvalidCastFromString(TypeName<T>()); }
    static void FromJson(Ref<T>& v, const Json& in) {
        Object* o =
            detail::ResolveSceneRef(in, [](const Object* c) { return dynamic_cast<const T*>(c) != nullptr; });
        v = Ref<T>(dynamic_cast<T*>(o));
    }
    static void ToJson(const Ref<T>& v, Json& out) { detail::WriteSceneRef(v.get(), out); }
};

template <class I>
struct FieldCodec<InterfaceRef<I>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return std::string(TypeName<I>()); }
    static void FromText(InterfaceRef<I>&, std::string_view) {
        detail::ThrowInvalidCastFromString(TypeName<I>());
    }
    static void FromJson(InterfaceRef<I>& v, const Json& in) {
        Object* o =
            detail::ResolveSceneRef(in, [](const Object* c) { return dynamic_cast<const I*>(c) != nullptr; });
        v.Set(dynamic_cast<I*>(o));
    }
    static void ToJson(const InterfaceRef<I>& v, Json& out) {
        detail::WriteSceneRef(dynamic_cast<const Object*>(v.get()), out);
    }
};

}  // namespace Engine
