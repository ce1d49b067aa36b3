/*
 * Hashes, compares and prints a layer entry.
 */
#include "framework/Projects/LayerInfo.h"

#include "engine/core/Format.h"
#include "framework/Projects/ProjectHash.h"

namespace Basalt::Projects {

int32_t LayerInfo::GetHashCode() const {
    return Index ^ detail::HashOf(Name);
}

bool LayerInfo::Equals(const std::any& other) const {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing.
    const auto* o = std::any_cast<LayerInfo>(&other);
    return o && o->Index == Index && o->Name == Name;
}

std::string LayerInfo::ToString() const {
    return Engine::Format("[Layer] #{0} {1}", Index, Name);
}

}  // namespace Basalt::Projects
