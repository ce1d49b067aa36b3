#include "framework/AssetBundle/AssetBundleCatalog.h"

#include <charconv>
#include <cmath>

namespace Basalt::AssetBundle {

namespace {
uint32_t ReadUnsigned(std::string_view line, const char* what) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (line.empty() || ec != std::errc() || end != line.data() + line.size())
        throw CatalogFormatError(std::string("catalog ") + what +
                                 " is not an unsigned number: " + std::string(line));
    return value;
}

float ReadSize(std::string_view line) {
    float value = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value, std::chars_format::fixed);
    if (line.empty() || ec != std::errc() || end != line.data() + line.size() || !std::isfinite(value) ||
        value < 0)
        throw CatalogFormatError("catalog size is not a number: " + std::string(line));
    return value;
}
}  // namespace

AssetBundleCatalog::AssetBundleCatalog(std::string assetBundleName)
    : m_assetBundleName(std::move(assetBundleName)) {}

AssetBundleCatalog::AssetBundleCatalog(std::string assetBundleName, AssetBundlePackageType packageType,
                                       Hash128 hash, uint32_t crc, float fileSize)
    : m_assetBundleName(std::move(assetBundleName)),
      m_packageType(packageType),
      m_hash(hash),
      m_crc(crc),
      m_fileSize(fileSize) {}

std::string AssetBundleCatalog::SizeText(float size) {
    if (std::isfinite(size) && size == std::floor(size) && std::fabs(size) < 1e15f) {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(size));
        return std::string(buffer, end);
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed);
    return std::string(buffer, end);
}

std::string AssetBundleCatalog::ToString() const {
    return m_assetBundleName + "\n" + std::to_string(static_cast<uint32_t>(m_packageType)) + "\n" +
           m_hash.ToString() + "\n" + std::to_string(m_crc) + "\n" + SizeText(m_fileSize);
}

void AssetBundleCatalogs::Load(std::string_view text) {
    Clear();
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < static_cast<size_t>(CATALOG_LINE_NUM)) return;
    const size_t groups = lines.size() / CATALOG_LINE_NUM;
    for (size_t g = 0; g < groups; ++g) {
        const std::string_view* l = &lines[g * CATALOG_LINE_NUM];
        const auto stage = static_cast<AssetBundlePackageType>(ReadUnsigned(l[1], "stage"));
        auto hash = Hash128::Parse(l[2]);
        if (!hash)
            throw CatalogFormatError("catalog hash is not 32 hexadecimal digits: " + std::string(l[2]));
        const uint32_t crc = ReadUnsigned(l[3], "CRC");
        const float size = ReadSize(l[4]);
        SetCatalog(AssetBundleCatalog(std::string(l[0]), stage, *hash, crc, size));
    }
}

std::string AssetBundleCatalogs::GetText() const {
    std::string text;
    for (const auto& r : m_records) {
        text += r.ToString();
        text += '\n';
    }
    return text;
}

const AssetBundleCatalog* AssetBundleCatalogs::GetCatalog(std::string_view name) const {
    auto it = m_index.find(std::string(name));
    return it == m_index.end() ? nullptr : &m_records[it->second];
}

void AssetBundleCatalogs::SetCatalog(const AssetBundleCatalog& record) {
    auto it = m_index.find(record.AssetBundleName());
    if (it != m_index.end()) {
        m_records[it->second] = record;
        return;
    }
    m_index.emplace(record.AssetBundleName(), m_records.size());
    m_records.push_back(record);
    m_names.push_back(record.AssetBundleName());
}

bool AssetBundleCatalogs::RemoveCatalog(std::string_view name) {
    auto it = m_index.find(std::string(name));
    if (it == m_index.end()) return false;
    const size_t at = it->second;
    m_index.erase(it);
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(at));
    m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [key, index] : m_index)
        if (index > at) --index;
    return true;
}

bool AssetBundleCatalogs::Contains(std::string_view name) const {
    return m_index.count(std::string(name)) > 0;
}

void AssetBundleCatalogs::Clear() {
    m_records.clear();
    m_names.clear();
    m_index.clear();
}

}  // namespace Basalt::AssetBundle
