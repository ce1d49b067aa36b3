#pragma once
// Writes an identifier as its bare id (a JSON string for a text id, a number for a numeric one)
// and reads it back into the concrete type. Attach it per type: registered fields whose type
// is an IdentityType use it automatically; nothing else does.
#include <string>
#include <type_traits>

#include "engine/reflection/Reflection.h"
#include "framework/Types/Identity.h"

namespace Basalt {

class IdentitySerializer {
public:
    IdentitySerializer() = default;

    // The converter's type test answers yes for every type; the checks below refuse the wrong ones.
    static bool CanConvert(const std::type_info&) { return true; }

    template <class D>
    static void WriteJson(Engine::Json& writer, const D& value) {
        if constexpr (!IdentityType<D>) {
            ThrowNotIdentity();
        } else {
            if (!IsDirectIdentity<D>()) ThrowNotIdentity();
            Engine::FieldCodec<typename D::IdType>::ToJson(GetId(value), writer);
        }
    }

    template <class D>
    static D ReadJson(const Engine::Json& reader) {
        if constexpr (!IdentityType<D>) {
            ThrowNotIdentity();
        } else {
            if (!IsDirectIdentity<D>()) ThrowNotIdentity();
            using T = typename D::IdType;
            if constexpr (std::is_same_v<T, std::string>)
                return D(ReadStringId(reader));
            else
                return D(ReadIntegerId<T>(reader));
        }
    }

private:
    template <class T>
    static const T& GetId(const Identity<T>& identity) {
        return identity.Id();
    }
    // The text of a string token; null reads as empty text; any other token is an
    // InvalidCastException.
    static std::string ReadStringId(const Engine::Json& value);
    // 0 for null; otherwise the token's text (a number, or a string holding one) converted.
    template <class TType>
    static TType ReadIntegerId(const Engine::Json& value) {
        if (IsNull(value)) return TType{};
        return Engine::FromText<TType>(TokenText(value));
    }
    static bool IsNull(const Engine::Json& value);
    static std::string TokenText(const Engine::Json& value);
    [[noreturn]] static void ThrowNotIdentity();
};

}  // namespace Basalt

namespace Engine {
// Registered fields of an identifier type store the bare id.
template <Basalt::IdentityType D>
struct FieldCodec<D> {
    static constexpr FieldKind kind = FieldCodec<typename D::IdType>::kind;
    static std::string DisplayName() { return std::string(TypeName<D>()); }
    static void FromText(D& v, std::string_view text) { v = D(Engine::FromText<typename D::IdType>(text)); }
    static void ToJson(const D& v, Json& out) { Basalt::IdentitySerializer::WriteJson(out, v); }
    static void FromJson(D& v, const Json& in) { v = Basalt::IdentitySerializer::ReadJson<D>(in); }
};
}  // namespace Engine
