/*
 * Holds the list handling and lookup rules behind the bundle settings: packages and groups that
 * refuse duplicate names, a check whether one bundle may depend on another, and the field
 * registration of the settings types. The dependency check reduces names to their parent path and
 * compares them with the configured rules by substring. The name lists are plain vectors searched
 * from the front, so they keep insertion order until they are sorted explicitly.
 */
#include "framework/AssetBundle/AssetBundleSettings.h"

#include <algorithm>

#include "engine/reflection/Registration.h"
#include "framework/AssetBundle/AssetBundleCatalogGroup.h"

// Explicit instantiation emits the members of these templates here, even though no other code in
// this place uses them.
template struct Engine::AutoRegister<Basalt::AssetBundle::AssetBundleSettings>;
template struct Engine::AutoRegister<Basalt::AssetBundle::AssetBundleDependencySettings>;

namespace Basalt::AssetBundle {

// A name already present is ignored and keeps its position.
void AssetBundlePackage::AddAssetBundleName(const std::string& name) {
    if (std::find(m_assetBundleNames.begin(), m_assetBundleNames.end(), name) == m_assetBundleNames.end())
        m_assetBundleNames.push_back(name);
}

void AssetBundlePackage::AddAssetBundleNames(const std::vector<std::string>& names) {
    // The loop runs over a copy, so adding to the package cannot disturb the list being read.
    const std::vector<std::string> copy = names;
    for (const auto& n : copy) AddAssetBundleName(n);
}

// Erases the first match only, which is enough while names are added through AddAssetBundleName.
// An unknown name changes nothing.
void AssetBundlePackage::RemoveAssetBundleName(const std::string& name) {
    auto it = std::find(m_assetBundleNames.begin(), m_assetBundleNames.end(), name);
    if (it != m_assetBundleNames.end()) m_assetBundleNames.erase(it);
}

// Taken by value so that a caller can pass the package's own list; erasing from a list while
// looping over it would invalidate the loop.
void AssetBundlePackage::RemoveAssetBundleNames(std::vector<std::string> names) {
    for (const auto& n : names) RemoveAssetBundleName(n);
}

// Returns how many names were removed: going from 5 names to 3 gives 2.
int AssetBundlePackage::RemoveWhen(const std::function<bool(const std::string&)>& predicate) {
    const auto before = m_assetBundleNames.size();
    std::erase_if(m_assetBundleNames, predicate);
    return static_cast<int>(before - m_assetBundleNames.size());
}

// Sorts once, by character value; names added afterwards go to the end again.
void AssetBundlePackage::Reorder() {
    std::sort(m_assetBundleNames.begin(), m_assetBundleNames.end());
}

void BundleDependency::AddDependency(const std::string& dependency) {
    if (std::find(Dependencies.begin(), Dependencies.end(), dependency) == Dependencies.end())
        Dependencies.push_back(dependency);
}

// Drops the last segment only from names with at least two slashes: "ui/menu/main" gives
// "ui/menu", while "ui/menu" stays whole.
std::string AssetBundleDependencySettings::GetParentBundleName(const std::string& bundleName) {
    if (std::count(bundleName.begin(), bundleName.end(), '/') < 2) return bundleName;
    return bundleName.substr(0, bundleName.rfind('/'));
}

// Tells whether the target may depend on the bundle. An empty name and the target itself pass,
// then anything that contains a common entry, and last the rule for the target's parent.
bool AssetBundleDependencySettings::CheckDependency(const std::string& targetBundleName,
                                                    const std::string& bundleName) const {
    if (bundleName.empty() || bundleName == targetBundleName) return true;
    const std::string parent = GetParentBundleName(bundleName);
    for (const auto& common : CommonDependencies)
        if (parent.find(common) != std::string::npos) return true;
    for (const auto& common : CommonDependencies)
        if (bundleName.find(common) != std::string::npos) return true;
    const std::string targetParent = GetParentBundleName(targetBundleName);
    for (const auto& rule : BundleDependencies) {
        // The rule must equal the target's parent exactly, but its dependencies match anywhere in
        // the name. For target "ui/menu/main", a rule "ui/menu" listing "atlas" allows
        // "ui/atlas/icons" and rejects "sound/bgm".
        if (rule.BundleName != targetParent) continue;
        for (const auto& d : rule.Dependencies)
            if (bundleName.find(d) != std::string::npos) return true;
        // The first rule for the parent decides; a later rule with the same name is not consulted.
        return false;
    }
    return false;
}

// Stores a copy of the record. A null pointer or a name already in the group is ignored, so each
// name counts once in FileSize: records of 1.5 and 2.0 give 3.5, and adding the first again leaves
// 3.5.
void AssetBundleCatalogGroup::Add(const AssetBundleCatalog* record) {
    if (!record) return;
    for (const auto& c : Catalogs)
        if (c.AssetBundleName() == record->AssetBundleName()) return;
    Catalogs.push_back(*record);
    FileSize += record->FileSize();
}

std::vector<std::string> AssetBundleCatalogGroup::AssetBundleNames() const {
    std::vector<std::string> names;
    for (const auto& c : Catalogs) names.push_back(c.AssetBundleName());
    return names;
}

// Keeps the first two segments: "ui/menu/main/top" gives "ui/menu". Unlike GetParentBundleName,
// which would give "ui/menu/main", it cuts at the second slash. Names with fewer than two slashes
// are their own group.
std::string AssetBundleHelper::GetGroupName(const std::string& assetBundleName) {
    const size_t first = assetBundleName.find('/');
    if (first == std::string::npos) return assetBundleName;
    const size_t second = assetBundleName.find('/', first + 1);
    if (second == std::string::npos) return assetBundleName;
    return assetBundleName.substr(0, second);
}

void AssetBundlePattern::Reflect(Engine::TypeBuilder<AssetBundlePattern>& t) {
    t.Field("Type", &AssetBundlePattern::Type);
    t.Field("MatchType", &AssetBundlePattern::MatchType);
    t.Field("Pattern", &AssetBundlePattern::Pattern);
    t.Field("Min", &AssetBundlePattern::Min);
    t.Field("Max", &AssetBundlePattern::Max);
}

void AssetBundlePackagePattern::Reflect(Engine::TypeBuilder<AssetBundlePackagePattern>& t) {
    t.Field("Type", &AssetBundlePackagePattern::Type);
    t.Field("Patterns", &AssetBundlePackagePattern::Patterns);
}

// The strings are separate from the member identifiers, so renaming a member does not change the
// name its field is registered under.
void AssetBundlePackage::Reflect(Engine::TypeBuilder<AssetBundlePackage>& t) {
    t.Field("m_type", &AssetBundlePackage::m_type);
    t.Field("m_assetBundleNames", &AssetBundlePackage::m_assetBundleNames);
}

void AssetBundleSettings::Reflect(Engine::TypeBuilder<AssetBundleSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("m_packages", &AssetBundleSettings::m_packages);
    t.Field("m_commonPatterns", &AssetBundleSettings::m_commonPatterns);
    t.Field("m_packagePatterns", &AssetBundleSettings::m_packagePatterns);
    t.Field("m_restrictPatterns", &AssetBundleSettings::m_restrictPatterns);
    t.Field("m_specificBuildNames", &AssetBundleSettings::m_specificBuildNames);
}

void BundleDependency::Reflect(Engine::TypeBuilder<BundleDependency>& t) {
    t.Field("BundleName", &BundleDependency::BundleName);
    t.Field("Dependencies", &BundleDependency::Dependencies);
}

void AssetBundleDependencySettings::Reflect(Engine::TypeBuilder<AssetBundleDependencySettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("CommonDependencies", &AssetBundleDependencySettings::CommonDependencies);
    t.Field("BundleDependencies", &AssetBundleDependencySettings::BundleDependencies);
}

}  // namespace Basalt::AssetBundle
