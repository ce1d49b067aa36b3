/*
 * Hashes, compares and prints a tag entry by its name alone; whether it is built in makes no
 * difference to equality.
 */
#include "framework/Projects/TagInfo.h"

#include "framework/Projects/ProjectHash.h"

namespace Basalt::Projects {

int32_t TagInfo::GetHashCode() const {
    return detail::HashOf(Name);
}

bool TagInfo::Equals(const std::any& other) const {
    const auto* o = std::any_cast<TagInfo>(&other);
    return o && o->Name == Name;
}

std::string TagInfo::ToString() const {
    return "[Tag] " + Name;
}

}  // namespace Basalt::Projects
