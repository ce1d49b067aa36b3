#pragma once
// A material stand-in: a shader name, named properties (floats, colours, vectors, textures) and
// an optional per-pixel function that blits run in place of a fragment shader.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Material : public Object {
public:
    // The colour of the destination pixel at `uv` (texel centres), reading `source` as it likes.
    using Fragment = std::function<Color(const Texture& source, Vector2 uv)>;

    explicit Material(std::string shaderName = "Default", Fragment fragment = {})
        : Object(shaderName), m_shaderName(std::move(shaderName)), m_fragment(std::move(fragment)) {}
    // A material of a registered shader; blits through it run the shader's image function.
    explicit Material(std::shared_ptr<Shader> shader)
        : Object(shader ? std::string(shader->name()) : std::string("Default")),
          m_shaderName(shader ? std::string(shader->name()) : std::string("Default")),
          m_shader(std::move(shader)) {}
    // A copy with its own properties (the engine's new Material(other)).
    Material(const Material& other)
        : Object(other.name()),
          m_shaderName(other.m_shaderName),
          m_fragment(other.m_fragment),
          m_shader(other.m_shader),
          m_floats(other.m_floats),
          m_colors(other.m_colors),
          m_vectors(other.m_vectors),
          m_textures(other.m_textures),
          m_keywords(other.m_keywords) {}
    std::string_view GetTypeName() const override { return "Material"; }

    const std::string& shaderName() const { return m_shaderName; }
    // Named by address in settings assets; no fields of its own.
    static void Reflect(TypeBuilder<Material>&) {}
    const Fragment& fragment() const { return m_fragment; }
    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    void SetFragment(Fragment fragment) { m_fragment = std::move(fragment); }

    bool HasProperty(const std::string& name) const {
        return m_floats.count(name) || m_colors.count(name) || m_vectors.count(name) ||
               m_textures.count(name);
    }
    // Missing properties read as zero, black or null.
    float GetFloat(const std::string& name) const { return Find(m_floats, name, 0.0f); }
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    Color GetColor(const std::string& name) const { return Find(m_colors, name, Color()); }
    void SetColor(const std::string& name, Color value) { m_colors[name] = value; }
    Vector4 GetVector(const std::string& name) const { return Find(m_vectors, name, Vector4()); }
    void SetVector(const std::string& name, Vector4 value) { m_vectors[name] = value; }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        return Find(m_textures, name, std::shared_ptr<Texture>());
    }

    // The same by property id (Shader::PropertyToID); ints are kept as floats, as shaders do.
    // A texture the material lacks reads the global texture of that id.
    float GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    Vector4 GetVector(int id) const { return GetVector(Shader::PropertyName(id)); }
    void SetVector(int id, Vector4 value) { SetVector(Shader::PropertyName(id), value); }
    std::shared_ptr<Texture> GetTexture(int id) const {
        auto t = GetTexture(Shader::PropertyName(id));
        return t ? t : Shader::GetGlobalTexture(id);
    }
    void SetTexture(int id, std::shared_ptr<Texture> value) {
        SetTexture(Shader::PropertyName(id), std::move(value));
    }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
        m_textures[name] = std::move(value);
    }

    // "_Color" and "_MainTex", as the engine's shortcuts name them.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

    // Shader keywords switched on this material (and so on every renderer sharing it).
    void EnableKeyword(const std::string& keyword) { m_keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_keywords.count(keyword) > 0; }

private:
    template <class M, class V>
    static V Find(const M& map, const std::string& name, V fallback) {
        auto it = map.find(name);
        return it == map.end() ? fallback : it->second;
    }
    std::string m_shaderName;
    Fragment m_fragment;
    std::shared_ptr<Shader> m_shader;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
    std::map<std::string, Vector4> m_vectors;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::set<std::string> m_keywords;
};

}  // namespace Engine
