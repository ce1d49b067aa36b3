/*
 * Keeps values by name in three maps, one per type, so a name set as a float is not found as a
 * colour or vector. Setters add or overwrite an entry, getters never add one, and entries leave
 * only through Clear.
 */
#pragma once
// Per-renderer property values drawn over a material slot without changing the shared material:
// read a slot's block, set values, write it back.
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    // A value set to zero is still an entry, so the block then counts as non-empty.
    bool isEmpty() const { return m_floats.empty() && m_vectors.empty() && m_colors.empty(); }
    void Clear() {
        m_floats.clear();
        m_vectors.clear();
        m_colors.clear();
    }
    // Missing values read as zero.
    float GetFloat(const std::string& name) const { return Find(m_floats, name, 0.0f); }
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    Vector4 GetVector(const std::string& name) const { return Find(m_vectors, name, Vector4()); }
    void SetVector(const std::string& name, Vector4 value) { m_vectors[name] = value; }
    Color GetColor(const std::string& name) const { return Find(m_colors, name, Color()); }
    void SetColor(const std::string& name, Color value) { m_colors[name] = value; }
    // Tells a stored 0 from a missing name, which GetFloat cannot: both read as 0.
    bool HasFloat(const std::string& name) const { return m_floats.count(name) > 0; }
    bool HasVector(const std::string& name) const { return m_vectors.count(name) > 0; }
    bool HasColor(const std::string& name) const { return m_colors.count(name) > 0; }

private:
    template <class M, class V>
    static V Find(const M& map, const std::string& name, V fallback) {
        // Uses find because operator[] would insert the missing name, and does not compile on a
        // const map.
        auto it = map.find(name);
        return it == map.end() ? fallback : it->second;
    }
    std::map<std::string, float> m_floats;
    std::map<std::string, Vector4> m_vectors;
    std::map<std::string, Color> m_colors;
};

}  // namespace Engine
