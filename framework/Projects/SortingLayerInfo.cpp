/*
 * Ties a generated sorting layer entry to the engine's current list of layers: the place in the
 * drawing order is looked up by name, and Validate checks the entry against that list. Hashing and
 * comparing use just the stored id and name.
 */
#include "framework/Projects/SortingLayerInfo.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/render/SortingLayer.h"
#include "framework/Projects/ProjectHash.h"

namespace Basalt::Projects {

int SortingLayerInfo::Value() const {
    return Engine::SortingLayer::GetLayerValueFromName(Name);
}

void SortingLayerInfo::Validate(int id, const std::string& name) {
    const auto& layers = Engine::SortingLayer::layers();
    constexpr const char* kText = "SortingLayer \"{0}\" was deleted or changed!! Please re-generate again.";
    // Name and id are checked apart, so the log tells which one went stale: if layer 4 is renamed
    // from Front to Top, the entry (4, "Front") logs one error, for the name.
    if (std::none_of(layers.begin(), layers.end(),
                     [&](const Engine::SortingLayer& l) { return l.name == name; }))
        Engine::Debug::LogError(Engine::Format(kText, name));
    if (std::none_of(layers.begin(), layers.end(), [&](const Engine::SortingLayer& l) { return l.id == id; }))
        Engine::Debug::LogError(Engine::Format(kText, id));
}

int32_t SortingLayerInfo::GetHashCode() const {
    return Id ^ detail::HashOf(Name);
}

bool SortingLayerInfo::Equals(const std::any& other) const {
    const auto* o = std::any_cast<SortingLayerInfo>(&other);
    return o && o->Id == Id && o->Name == Name;
}

std::string SortingLayerInfo::ToString() const {
    return Engine::Format("[SortingLayer] #{0} {1} (Id: {2})", Value(), Name, Id);
}

}  // namespace Basalt::Projects
