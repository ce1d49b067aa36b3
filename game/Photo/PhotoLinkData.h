#pragma once
// Where a photo's picture lives: the PNG file's name, without folder and extension. The texture
// member is an engine reference that is never filled; it is written as an empty reference and
// ignored on reading, whatever it holds.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::PhotographySystem {

struct EmptyTextureReference {};

// The written form of an empty engine object reference.
struct EngineObjectReference {
    int32_t instanceID = 0;
    static void Reflect(Engine::TypeBuilder<EngineObjectReference>& t);
};

class PhotoLinkData {
public:
    std::string photoName;
    EmptyTextureReference texture;

    const std::string& photoNameProxy() const { return photoName; }
    void SetphotoNameProxy(std::string name) { photoName = std::move(name); }

    static void Reflect(Engine::TypeBuilder<PhotoLinkData>& t);
};

}  // namespace Tarn::PhotographySystem

template <>
struct Engine::FieldCodec<Tarn::PhotographySystem::EmptyTextureReference> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return "Texture2D"; }
    static void FromText(Tarn::PhotographySystem::EmptyTextureReference&, std::string_view) {}
    static void ToJson(const Tarn::PhotographySystem::EmptyTextureReference&, Json& out) {
        static const Tarn::PhotographySystem::EngineObjectReference none;
        detail::WriteObjectJson(TypeOf<Tarn::PhotographySystem::EngineObjectReference>(), &none, out);
    }
    // The same text without building a tree: every photo of the index writes one.
    static void AppendJson(const Tarn::PhotographySystem::EmptyTextureReference&, std::string& out) {
        static const Tarn::PhotographySystem::EngineObjectReference none;
        detail::AppendObjectJson(TypeOf<Tarn::PhotographySystem::EngineObjectReference>(), &none, out);
    }
    static void FromJson(Tarn::PhotographySystem::EmptyTextureReference&, const Json&) {}
};
