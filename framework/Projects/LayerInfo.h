#pragma once
// A layer of the project, by index and name, as the generated constant tables hold it. Indices
// below MaxBuildInLayerIndex are the engine's built-in layers.
#include <any>
#include <cstdint>
#include <string>

namespace Basalt::Projects {

struct LayerInfo {
    static constexpr int MaxBuildInLayerIndex = 8;
    static constexpr int MaxLayerIndex = 32;

    bool IsBuildInTag = false;
    int Index = 0;
    std::string Name;

    LayerInfo() = default;
    LayerInfo(int index, std::string name)
        : IsBuildInTag(index < MaxBuildInLayerIndex), Index(index), Name(std::move(name)) {}

    // Nothing to check for a layer.
    static void Validate(int, const std::string&) {}

    int32_t GetHashCode() const;
    // Same type: by hash code. Any other value: by index and name when it holds a LayerInfo.
    bool Equals(const LayerInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    bool Equals(const std::any& other) const;
    bool operator==(const LayerInfo& other) const { return Equals(other); }
    // "[Layer] #8 Water"
    std::string ToString() const;
};

}  // namespace Basalt::Projects
