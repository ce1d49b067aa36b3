/*
 * Keeps the process-wide tables behind shaders: shaders by name, property names by id, and global
 * textures by property id. Find, Register and Unregister all go through Registry, which adds the
 * built-in shaders on first use.
 */
#include "engine/render/Shader.h"

#include <vector>

#include "engine/render/PostEffectShaders.h"

namespace Engine {

namespace {
bool s_builtInsDone = false;
[[maybe_unused]] const bool s_builtInsReset = WorldReset::Register([] { s_builtInsDone = false; });

struct PropertyNames {
    std::map<std::string, int> ids;
    std::vector<std::string> names;
};
// An id is the name's position in the vector: the first name gets 0, the next 1, and a repeated
// name its old id. Entries are never removed, which keeps ids stable.
PropertyNames& Names() {
    static PropertyNames n;
    return n;
}
}  // namespace

std::map<std::string, std::shared_ptr<Shader>>& Shader::Registry() {
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    if (!s_builtInsDone) {
        // Set before the call, so a registration that comes back through Registry doesn't start
        // the built-ins again.
        s_builtInsDone = true;
        PostEffectShaders::RegisterBuiltIns();
    }
    return shaders;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

void Shader::Register(const std::string& name, ImageFunction image) {
    Registry()[name] = std::make_shared<Shader>(name, std::move(image));
}

void Shader::Unregister(const std::string& name) {
    Registry().erase(name);
}

int Shader::PropertyToID(const std::string& name) {
    PropertyNames& n = Names();
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    int id = static_cast<int>(n.names.size());
    n.names.push_back(name);
    n.ids.emplace(name, id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    PropertyNames& n = Names();
    // An unknown id gives an empty name. The reference may point into the growing vector, so copy
    // it before registering new names.
    return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[static_cast<size_t>(id)] : none;
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
    s_globals[id] = std::move(texture);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
    auto it = s_globals.find(id);
    return it == s_globals.end() ? nullptr : it->second;
}

}  // namespace Engine
