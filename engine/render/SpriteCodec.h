#pragma once
// The field codec of sprites. Sprite.h includes it, so every file that sees a sprite field's
// type uses this codec and never the generic one for reflected objects.
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflection/FieldCodec.h"

namespace Engine {

class Sprite;

// A sprite field in content names its asset: {"$ref": address} or the address text, null for
// none. An image (.png) asked for as a sprite reads as one sprite over the whole image. A missing
// address, or an asset that is not an image or sprite, is logged and reads as null. Sprites are
// never written inline: one made at run time (no address) is written as null.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return "Sprite"; }
    static void FromText(std::shared_ptr<Sprite>& v, std::string_view text);
    static void FromJson(std::shared_ptr<Sprite>& v, const Json& in);
    static void ToJson(const std::shared_ptr<Sprite>& v, Json& out);
    static void AppendJson(const std::shared_ptr<Sprite>& v, std::string& out);
};

}  // namespace Engine
