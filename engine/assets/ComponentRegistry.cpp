#include "engine/assets/ComponentRegistry.h"

#include <map>
#include <vector>

namespace Engine {
namespace {
struct Registry {
    std::map<std::type_index, ComponentEntry> byCpp;
    std::vector<std::type_index> order;
};
Registry& Get() {
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

void RegisterComponentEntry(const std::type_info& cppType, ComponentEntry entry) {
    auto& r = Get();
    auto [it, inserted] = r.byCpp.emplace(std::type_index(cppType), entry);
    if (inserted) r.order.push_back(std::type_index(cppType));
}

const ComponentEntry* FindComponentEntry(const std::type_info& cppType) {
    auto& r = Get();
    auto it = r.byCpp.find(std::type_index(cppType));
    return it == r.byCpp.end() ? nullptr : &it->second;
}

const ComponentEntry* FindComponentEntry(const TypeInfo& type) {
    return FindComponentEntry(type.CppType());
}

const ComponentEntry* FindComponentEntry(std::string_view name) {
    auto& r = Get();
    for (const auto& idx : r.order) {
        const ComponentEntry& e = r.byCpp.at(idx);
        if (e.type->FullName() == name) return &e;
    }
    for (const auto& idx : r.order) {
        const ComponentEntry& e = r.byCpp.at(idx);
        if (e.type->Name() == name) return &e;
    }
    return nullptr;
}

}  // namespace Engine
