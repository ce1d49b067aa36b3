#pragma once
// Catalog records listed by group for the content tools, and the display model of one group.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "framework/AssetBundle/AssetBundleCatalog.h"

namespace Basalt::AssetBundle {

class AssetBundleCatalogGroup {
public:
    explicit AssetBundleCatalogGroup(std::string groupName) : GroupName(std::move(groupName)) {}

    std::string GroupName;
    std::vector<AssetBundleCatalog> Catalogs;
    bool IsCollapsed = true;
    int PageNum = 1;
    float FileSize = 0;

    // Ignores none and a record whose name the group holds already.
    void Add(const AssetBundleCatalog* record);
    std::vector<std::string> AssetBundleNames() const;
};

struct AssetBundleCatalogGroupDrawModel {
    AssetBundleCatalogGroupDrawModel(AssetBundlePackageType packageType, AssetBundleCatalogGroup* group)
        : PackageType(packageType), Group(group) {}
    AssetBundlePackageType PackageType;
    AssetBundleCatalogGroup* Group;
    std::string SearchString;
    int BundleNameWidth = 400;
    int MaxCountPerPage = 20;
    std::function<void()> OnDrawGroup;
    std::function<void(const AssetBundleCatalog&)> OnDrawCatalog;
    bool IsShowOnlyIncompatible = false;
};

class AssetBundleHelper : public Engine::MonoBehaviour {
public:
    // The name up to its second "/"; a name with fewer than two is its own group.
    static std::string GetGroupName(const std::string& assetBundleName);
};

}  // namespace Basalt::AssetBundle
