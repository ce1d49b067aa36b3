#include "engine/reflection/TypeNameChain.h"

#include <unordered_map>

namespace Engine {

namespace {
// Registrations are made once by static initialisers and never change afterwards; a world reset
// leaves them, as it leaves the reflection registry.
std::unordered_map<std::type_index, std::vector<std::string>>& Chains() {
    static std::unordered_map<std::type_index, std::vector<std::string>> chains;
    return chains;
}
}  // namespace

void TypeNameChains::Register(const std::type_info& type, std::vector<std::string> names) {
    Chains()[std::type_index(type)] = std::move(names);
}

const std::vector<std::string>* TypeNameChains::Find(const std::type_info& type) {
    auto& chains = Chains();
    auto it = chains.find(std::type_index(type));
    return it == chains.end() ? nullptr : &it->second;
}

}  // namespace Engine
