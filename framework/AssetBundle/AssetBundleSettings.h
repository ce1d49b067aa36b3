#pragma once
// Data the content tools sort bundles with: packages (bundle names per delivery stage) and name
// patterns, from the resources folder at "Settings/AssetBundleSettings". Nothing in the running
// game reads them; they travel with the catalog types.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "framework/AssetBundle/AssetBundleTypes.h"
#include "framework/Utilities/ScriptableSingleton.h"

namespace Basalt::AssetBundle {

enum class PatternMatchType : int32_t { Int = 0, String = 1 };

struct AssetBundlePattern {
    int32_t Type = 0;
    PatternMatchType MatchType = PatternMatchType::Int;
    std::string Pattern;
    int32_t Min = 0;
    int32_t Max = 0;
    static void Reflect(Engine::TypeBuilder<AssetBundlePattern>& t);
};

struct AssetBundlePackagePattern {
    AssetBundlePackagePattern() = default;
    explicit AssetBundlePackagePattern(AssetBundlePackageType type) : Type(type) {}
    AssetBundlePackageType Type = AssetBundlePackageType::Initial;
    std::vector<AssetBundlePattern> Patterns;
    static void Reflect(Engine::TypeBuilder<AssetBundlePackagePattern>& t);
};

class AssetBundlePackage {
public:
    AssetBundlePackage() = default;
    explicit AssetBundlePackage(AssetBundlePackageType type) : m_type(type) {}

    AssetBundlePackageType Type() const { return m_type; }
    const std::vector<std::string>& AssetBundleNames() const { return m_assetBundleNames; }

    // Appends a name the package does not hold yet.
    void AddAssetBundleName(const std::string& name);
    void AddAssetBundleNames(const std::vector<std::string>& names);
    // Removes the first occurrence.
    void RemoveAssetBundleName(const std::string& name);
    // Removes each given name once; the package's own list may be passed.
    void RemoveAssetBundleNames(std::vector<std::string> names);
    int RemoveWhen(const std::function<bool(const std::string&)>& predicate);
    void Clear() { m_assetBundleNames.clear(); }
    // Ascending text order.
    void Reorder();

    static void Reflect(Engine::TypeBuilder<AssetBundlePackage>& t);

private:
    AssetBundlePackageType m_type = AssetBundlePackageType::Initial;
    std::vector<std::string> m_assetBundleNames;
};

class AssetBundleSettings : public ScriptableSingleton<AssetBundleSettings> {
public:
    std::string_view GetTypeName() const override { return "AssetBundleSettings"; }
    std::string AssetPath() const override { return "Settings/AssetBundleSettings"; }

    std::vector<AssetBundlePackage> m_packages;
    std::vector<AssetBundlePattern> m_commonPatterns;
    std::vector<AssetBundlePackagePattern> m_packagePatterns;
    std::vector<AssetBundlePackagePattern> m_restrictPatterns;
    std::vector<std::string> m_specificBuildNames;
    const std::vector<std::string>& SpecificBuildNames() const { return m_specificBuildNames; }

    static void Reflect(Engine::TypeBuilder<AssetBundleSettings>& t);
};

inline const Engine::AutoRegister<AssetBundleSettings> kAssetBundleSettingsType;

struct BundleDependency {
    BundleDependency() = default;
    explicit BundleDependency(std::string bundleName) : BundleName(std::move(bundleName)) {}
    std::string BundleName;
    std::vector<std::string> Dependencies;
    // Appends a dependency not listed yet.
    void AddDependency(const std::string& dependency);
    static void Reflect(Engine::TypeBuilder<BundleDependency>& t);
};

// Which bundles a bundle may depend on, from "Settings/AssetBundleDependencySettings".
class AssetBundleDependencySettings : public ScriptableSingleton<AssetBundleDependencySettings> {
public:
    std::string_view GetTypeName() const override { return "AssetBundleDependencySettings"; }
    std::string AssetPath() const override { return "Settings/AssetBundleDependencySettings"; }

    std::vector<std::string> CommonDependencies;
    std::vector<BundleDependency> BundleDependencies;

    // "a/b" is its own parent; the parent of "a/b/c" is "a/b".
    static std::string GetParentBundleName(const std::string& bundleName);
    bool CheckDependency(const std::string& targetBundleName, const std::string& bundleName) const;

    static void Reflect(Engine::TypeBuilder<AssetBundleDependencySettings>& t);
};

inline const Engine::AutoRegister<AssetBundleDependencySettings> kAssetBundleDependencySettingsType;

}  // namespace Basalt::AssetBundle

namespace Engine {
template <>
struct EnumInfo<Basalt::AssetBundle::PatternMatchType> {
    using enum Basalt::AssetBundle::PatternMatchType;
    static constexpr EnumEntry<Basalt::AssetBundle::PatternMatchType> entries[] = {{"Int", Int},
                                                                                   {"String", String}};
};
}  // namespace Engine
