#pragma once
// A shader stand-in: a name and an image function that blits through a material run in place of
// a fragment program. Shaders are found by name in a registry (the engine's built-in post
// effects are there from the start); a name nobody registered finds no shader. Property names
// map to stable ids as the engine's property ids do.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/loop/WorldReset.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material;

class Shader : public Object {
public:
    // Draws `source` into `dest` (same size or not) reading the material's properties. `source`
    // and `dest` may be the same texture.
    using ImageFunction = std::function<void(const Material& material, const Texture& source, Texture& dest)>;

    Shader(std::string name, ImageFunction image) : Object(name), m_image(std::move(image)) {}
    std::string_view GetTypeName() const override { return "Shader"; }
    const ImageFunction& image() const { return m_image; }

    // The registered shader of that name, or null.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces a shader; Unregister removes one (a world reset brings the built-ins back).
    static void Register(const std::string& name, ImageFunction image);
    static void Unregister(const std::string& name);

    // The id of a property name, the same for the whole run; PropertyName maps it back.
    static int PropertyToID(const std::string& name);
    static const std::string& PropertyName(int id);

    // Textures every material reads when it has none of that name.
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> GetGlobalTexture(int id);

private:
    ImageFunction m_image;
    static std::map<std::string, std::shared_ptr<Shader>>& Registry();
    static inline std::map<int, std::shared_ptr<Texture>> s_globals;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        Registry().clear();
        s_globals.clear();
    });
};

}  // namespace Engine
