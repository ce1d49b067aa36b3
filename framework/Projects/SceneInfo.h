#pragma once
// A scene of the project: its build index (INVALID_BUILD_INDEX when it is not in the build),
// name, path and the bundle that carries it.
#include <any>
#include <cstdint>
#include <string>

namespace Basalt::Projects {

struct SceneInfo {
    static constexpr int INVALID_BUILD_INDEX = -1;

    int BuildIndex = INVALID_BUILD_INDEX;
    std::string Name;
    std::string Path;
    std::string BundleName;

    SceneInfo() = default;
    SceneInfo(int buildIndex, std::string name, std::string path, std::string bundleName)
        : BuildIndex(buildIndex),
          Name(std::move(name)),
          Path(std::move(path)),
          BundleName(std::move(bundleName)) {}

    static void Validate(int, const std::string&, const std::string&, const std::string&) {}

    int32_t GetHashCode() const;
    bool Equals(const SceneInfo& other) const { return GetHashCode() == other.GetHashCode(); }
    // By hash code when it holds a SceneInfo.
    bool Equals(const std::any& other) const;
    bool operator==(const SceneInfo& other) const { return Equals(other); }
    // "[Scene] #0 Main @ "scenes/Main.json" (Bundle: )"
    std::string ToString() const;
};

}  // namespace Basalt::Projects
