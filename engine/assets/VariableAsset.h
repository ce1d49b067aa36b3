#pragma once
// Shared-asset variables: an asset holding one value, so that several scene objects can use the
// same parameters, and a reference field that holds either its own value or such an asset.
// Content writes a reference as the inline value object, or as {"$ref": address} of a variable.
//
//   struct ShakeParameterVariable : VariableAsset<ShakeParameter> {...};   // an asset type
//   VariableReference<ShakeParameter, ShakeParameterVariable> m_positionShake;
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

template <class T>
class VariableAsset : public ScriptableObject {
public:
    T Value{};
};

template <class T, class V>
struct VariableReference {
    bool UseConstant = true;
    T ConstantValue{};
    std::shared_ptr<V> Variable;

    // The variable's value when one is set and in use, else the reference's own.
    const T& Value() const { return !UseConstant && Variable ? Variable->Value : ConstantValue; }
};

template <class T, class V>
struct FieldCodec<VariableReference<T, V>> {
    static constexpr FieldKind kind = FieldKind::Nested;
    static std::string DisplayName() { return std::string(TypeName<T>()) + " reference"; }
    static const TypeInfo* NestedType() { return &TypeOf<T>(); }
    static void FromText(VariableReference<T, V>&, std::string_view) {
        detail::ThrowInvalidCastFromString(DisplayName());
    }
    static void FromJson(VariableReference<T, V>& v, const Json& in) {
        std::string text;
        if (detail::ClassifyShared(in, text) == detail::SharedJsonKind::Address) {
            FieldCodec<std::shared_ptr<V>>::FromJson(v.Variable, in);
            v.UseConstant = false;
            return;
        }
        detail::ReadObjectJson(TypeOf<T>(), &v.ConstantValue, in);
        v.UseConstant = true;
        v.Variable.reset();
    }
    static void ToJson(const VariableReference<T, V>& v, Json& out) {
        if (!v.UseConstant && v.Variable)
            FieldCodec<std::shared_ptr<V>>::ToJson(v.Variable, out);
        else
            detail::WriteObjectJson(TypeOf<T>(), &v.ConstantValue, out);
    }
};

}  // namespace Engine
