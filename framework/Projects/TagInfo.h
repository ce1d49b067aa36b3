#pragma once
// A tag of the project by name; tags listed before MaxBuildInTagIndex are the engine's built-in
// ones. The index only decides that; it is not kept.
#include <any>
#include <cstdint>
#include <string>

namespace Basalt::Projects {

struct TagInfo {
    static constexpr int MaxBuildInTagIndex = 7;

    bool IsBuildInTag = false;
    std::string Name;

    TagInfo() = default;
    TagInfo(int index, std::string name) : IsBuildInTag(index < MaxBuildInTagIndex), Name(std::move(name)) {}

    static void Validate(int, const std::string&) {}

    int32_t GetHashCode() const;
    bool Equals(const TagInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    // By name when it holds a TagInfo.
    bool Equals(const std::any& other) const;
    bool operator==(const TagInfo& other) const { return Equals(other); }
    // "[Tag] Player"
    std::string ToString() const;
};

}  // namespace Basalt::Projects
