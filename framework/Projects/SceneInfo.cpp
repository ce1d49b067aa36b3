/*
 * Hashes, compares and prints a scene entry. Both forms of equality come down to the one hash, so
 * a field left out of it would no longer count in comparisons.
 */
#include "framework/Projects/SceneInfo.h"

#include "framework/Projects/ProjectHash.h"

namespace Basalt::Projects {

int32_t SceneInfo::GetHashCode() const {
    return BuildIndex ^ detail::HashOf(Name) ^ detail::HashOf(Path) ^ detail::HashOf(BundleName);
}

bool SceneInfo::Equals(const std::any& other) const {
    const auto* o = std::any_cast<SceneInfo>(&other);
    return o && o->GetHashCode() == GetHashCode();
}

std::string SceneInfo::ToString() const {
    return "[Scene] #" + std::to_string(BuildIndex) + " " + Name + " @ \"" + Path +
           "\" (Bundle: " + BundleName + ")";
}

}  // namespace Basalt::Projects
