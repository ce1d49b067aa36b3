/*
 * Turns manifest JSON into name, hash and dependency records, then answers queries from them.
 * Parsing fails as a whole only for malformed JSON or a wrong top-level shape; a bad record or
 * dependency is dropped alone and the rest still loads. The queries look names up through one
 * linear search and treat an unknown name as having no dependencies, so a walk over the graph
 * needs no special case for it.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"

namespace Engine {

namespace {
// Names are shown in log lines only once they are known to be printable.
std::string Shown(const std::string& name) {
    std::string out;
    // The unsigned type matters: bytes from 0x80 up, as in UTF-8 text, pass unchanged, where a
    // signed char would make them negative and so less than 0x20.
    for (unsigned char c : name) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}
}  // namespace

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(std::string_view text,
                                                                   const std::string& source) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        Debug::LogError("[AssetBundleManifest] " + source + ": malformed JSON: " + e.what());
        return nullptr;
    }
    // The order of the tests matters, since operator[] on a non-const json throws for most
    // non-object values and inserts a null for an absent key. An empty array passes and gives an
    // empty manifest, not null.
    if (!json.is_object() || !json.contains("AssetBundles") || !json["AssetBundles"].is_array()) {
        Debug::LogError("[AssetBundleManifest] " + source + ": a manifest is {\"AssetBundles\": [...]}");
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    manifest->SetName("AssetBundleManifest");
    std::set<std::string> seen;
    for (const auto& r : json["AssetBundles"]) {
        if (!r.is_object() || !r.contains("name") || !r["name"].is_string()) {
            Debug::LogError("[AssetBundleManifest] " + source + ": a record without a name is dropped");
            continue;
        }
        Record record;
        record.name = r["name"].get<std::string>();
        if (!FileSystem::IsCleanRelativeName(record.name)) {
            Debug::LogError("[AssetBundleManifest] " + source + ": unsafe bundle name '" +
                            Shown(record.name) + "' is dropped");
            continue;
        }
        // Only names that passed the check above enter the set, so a dropped record never blocks a
        // later one.
        if (!seen.insert(record.name).second) {
            Debug::LogError("[AssetBundleManifest] " + source + ": '" + record.name +
                            "' is listed twice; the first record is used");
            continue;
        }
        if (r.contains("hash") && r["hash"].is_string())
            record.hash = Hash128::Parse(r["hash"].get<std::string>()).value_or(Hash128::AllSet());
        if (r.contains("dependencies") && r["dependencies"].is_array()) {
            for (const auto& d : r["dependencies"]) {
                if (!d.is_string()) continue;
                std::string dep = d.get<std::string>();
                if (!FileSystem::IsCleanRelativeName(dep)) {
                    Debug::LogError("[AssetBundleManifest] " + source + ": '" + record.name +
                                    "' depends on unsafe name '" + Shown(dep) +
                                    "'; the dependency is dropped");
                    continue;
                }
                // Repeats are skipped but the listed order stays, which decides the order
                // GetAllDependencies reports.
                if (std::find(record.dependencies.begin(), record.dependencies.end(), dep) ==
                    record.dependencies.end())
                    record.dependencies.push_back(std::move(dep));
            }
        }
        // The name is copied before the move below empties the record.
        manifest->m_names.push_back(record.name);
        manifest->m_records.push_back(std::move(record));
    }
    // Runs after the record loop because it keeps only names found in the completed set.
    if (json.contains("AssetBundlesWithVariant") && json["AssetBundlesWithVariant"].is_array()) {
        for (const auto& v : json["AssetBundlesWithVariant"])
            if (v.is_string() && seen.count(v.get<std::string>()))
                manifest->m_withVariant.push_back(v.get<std::string>());
    }
    return manifest;
}

const AssetBundleManifest::Record* AssetBundleManifest::Find(std::string_view name) const {
    for (const auto& r : m_records)
        if (r.name == name) return &r;
    return nullptr;
}

bool AssetBundleManifest::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    const Record* r = Find(name);
    return r ? r->dependencies : std::vector<std::string>();
}

// Breadth-first walk: with A needing B and C, B needing D, and C needing D and A, the queue
// becomes B, C, D, D, A and the result is B, C, D. A dependency without a record is still listed.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> out;
    std::set<std::string, std::less<>> seen{std::string(name)};
    std::vector<std::string> queue = GetDirectDependencies(name);
    // Indexed because the body appends to the queue, which can invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (!seen.insert(queue[i]).second) continue;
        out.push_back(queue[i]);
        for (auto& d : GetDirectDependencies(queue[i])) queue.push_back(std::move(d));
    }
    return out;
}

// A record whose hash is absent or does not parse gives the same value as an unknown name;
// Contains tells them apart.
Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Record* r = Find(name);
    return r ? r->hash : Hash128::AllSet();
}

}  // namespace Engine
