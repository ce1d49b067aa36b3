/*
 * Reads and writes sprite fields as asset addresses. Both readers go through LoadSpriteAt, and
 * both writers look up the address of the live object, so a sprite is shared by reference and its
 * contents are never embedded.
 */
#include "engine/render/SpriteCodec.h"

#include "engine/core/Debug.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {
// Returns null both when the load fails and when the asset is of another type; only the second
// case is logged here.
std::shared_ptr<Sprite> LoadSpriteAt(const std::string& address) {
    std::shared_ptr<Object> asset = detail::LoadAssetForField(address, "Sprite");
    if (!asset) return nullptr;  // the load has logged why
    auto sprite = std::dynamic_pointer_cast<Sprite>(asset);
    if (!sprite) {
        // typeid needs the object itself, not the pointer, to report the dynamic type. An
        // unregistered type falls back to its own GetTypeName.
        const Object& loaded = *asset;
        const TypeInfo* actual = detail::RegisteredDynamicType(typeid(loaded));
        Debug::LogError("[Content] The asset at '" + address + "' is a " +
                        std::string(actual ? actual->Name() : asset->GetTypeName()) + ", not a Sprite");
    }
    return sprite;
}
}  // namespace

void FieldCodec<std::shared_ptr<Sprite>>::FromText(std::shared_ptr<Sprite>& v, std::string_view text) {
    v = text.empty() ? nullptr : LoadSpriteAt(std::string(text));
}

void FieldCodec<std::shared_ptr<Sprite>>::FromJson(std::shared_ptr<Sprite>& v, const Json& in) {
    std::string text;
    switch (detail::ClassifyShared(in, text)) {
        case detail::SharedJsonKind::Null:
            v.reset();
            return;
        case detail::SharedJsonKind::Address:
            v = LoadSpriteAt(text);
            return;
        case detail::SharedJsonKind::Inline:
            // Throws before v is assigned, so the field keeps its earlier value.
            detail::ThrowJsonExpected(in, "a sprite's address ({\"$ref\": address})");
    }
}

void FieldCodec<std::shared_ptr<Sprite>>::ToJson(const std::shared_ptr<Sprite>& v, Json& out) {
    std::string address = detail::AddressOf(v.get());
    if (address.empty())
        detail::WriteNull(out);
    else
        detail::WriteAddress(address, out);
}

// Must produce the same shape as ToJson: {"$ref":"address"}, or null when the sprite has no
// address.
void FieldCodec<std::shared_ptr<Sprite>>::AppendJson(const std::shared_ptr<Sprite>& v, std::string& out) {
    std::string address = detail::AddressOf(v.get());
    if (address.empty()) {
        out += "null";
        return;
    }
    out += "{\"$ref\":";
    detail::AppendJsonString(out, address);
    out += '}';
}

}  // namespace Engine
