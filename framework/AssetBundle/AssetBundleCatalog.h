#pragma once
// One bundle of a content version, and the set of them that "catalog.txt" holds.
//
// The catalog text: LF-separated lines, empty lines skipped anywhere, nothing trimmed (a CR
// before the LF belongs to its line). Each record is five lines: name, stage number, hash (32
// hexadecimal digits), CRC-32 (unsigned decimal) and size (decimal). An incomplete last group is
// dropped. Written text is the records in set order, each line ended by LF.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/BundleTransfer.h"
#include "framework/AssetBundle/AssetBundleTypes.h"

namespace Basalt::AssetBundle {

using Hash128 = Engine::Hash128;

// A catalog line whose number or hash does not read.
class CatalogFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetBundleCatalog {
public:
    explicit AssetBundleCatalog(std::string assetBundleName);
    AssetBundleCatalog(std::string assetBundleName, AssetBundlePackageType packageType, Hash128 hash,
                       uint32_t crc, float fileSize);

    const std::string& AssetBundleName() const { return m_assetBundleName; }
    AssetBundlePackageType PackageType() const { return m_packageType; }
    const Hash128& Hash() const { return m_hash; }
    uint32_t Crc() const { return m_crc; }
    float FileSize() const { return m_fileSize; }

    // The five lines joined by LF, without a final line end.
    std::string ToString() const;

    // The size's text: a plain integer when the size is whole, else the shortest decimal form.
    static std::string SizeText(float size);

private:
    std::string m_assetBundleName;
    AssetBundlePackageType m_packageType = AssetBundlePackageType::Initial;
    Hash128 m_hash;
    uint32_t m_crc = 0;
    float m_fileSize = 0;
};

class AssetBundleCatalogs {
public:
    static constexpr int CATALOG_LINE_NUM = 5;

    int Count() const { return static_cast<int>(m_records.size()); }
    // Replaces the content by the records of `text`. A number or hash that does not read throws
    // CatalogFormatError; the records of the groups before it stay.
    void Load(std::string_view text);
    std::string GetText() const;
    const AssetBundleCatalog* GetCatalog(std::string_view name) const;
    void SetCatalog(const AssetBundleCatalog& record);
    bool RemoveCatalog(std::string_view name);
    bool Contains(std::string_view name) const;
    const std::vector<std::string>& GetAllAssetBundleNames() const { return m_names; }
    void Clear();

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    std::vector<AssetBundleCatalog> m_records;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, size_t> m_index;
};

}  // namespace Basalt::AssetBundle
