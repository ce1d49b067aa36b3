#pragma once
// A field that names an asset by address without loading it (the engine's asset reference).
// In content it is the address text, or {"$ref": address}; empty for none.
#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ObjectCodecs.h"

namespace Engine {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : m_key(std::move(key)) {}
    // The address, or "" when the reference names nothing.
    const std::string& RuntimeKey() const { return m_key; }
    bool RuntimeKeyIsValid() const { return !m_key.empty(); }
    template <class T>
    AsyncOperationHandle<T> LoadAssetAsync() const {
        return Addressables::LoadAssetAsync<T>(m_key);
    }

    // Loads the scene the reference names (Addressables::LoadSceneAsync); a reference naming
    // nothing fails the handle.
    SceneLoadHandle LoadSceneAsync(LoadSceneMode mode = LoadSceneMode::Single, bool activateOnLoad = true,
                                   int priority = 100) const {
        return Addressables::LoadSceneAsync(m_key, mode, activateOnLoad, priority);
    }

private:
    std::string m_key;
};

namespace detail {
std::string ReadAssetReference(const Json& in);
}

template <>
struct FieldCodec<AssetReference> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static std::string DisplayName() { return "AssetReference"; }
    static void FromText(AssetReference& v, std::string_view text) { v = AssetReference(std::string(text)); }
    static void ToJson(const AssetReference& v, Json& out) {
        if (v.RuntimeKey().empty())
            detail::WriteNull(out);
        else
            detail::WriteAddress(v.RuntimeKey(), out);
    }
    static void FromJson(AssetReference& v, const Json& in) {
        v = AssetReference(detail::ReadAssetReference(in));
    }
};

}  // namespace Engine
