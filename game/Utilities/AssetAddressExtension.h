#pragma once
// Small loading helpers over loads by address. None of the loads by key is released here: the
// caller releases what it keeps with Release.
#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"

namespace Tarn::AssetAddressExtension {

inline bool IsNullOrEmpty(const Engine::AssetReference* aref) {
    return !aref || aref->RuntimeKey().empty();
}

// Runs the reference's own load; fails with the load's exception.
template <class T>
Engine::Task<std::shared_ptr<T>> LoadAssetX(Engine::AssetReference aref) {
    co_return co_await aref.LoadAssetAsync<T>().ToTask();
}

// A blocking load by key; null when the load failed. `pathForEditor` is not used by the game.
template <class T>
std::shared_ptr<T> LoadAssetX(const std::string& key, const std::string& pathForEditor) {
    (void)pathForEditor;
    return Engine::Addressables::LoadAssetSync<T>(key);
}

template <class T>
Engine::Task<std::shared_ptr<T>> LoadAssetAsyncX(std::string key, std::string pathForEditor) {
    (void)pathForEditor;
    co_return co_await Engine::Addressables::LoadAssetAsync<T>(key).ToTask();
}

inline void Release(const Engine::Object* obj) {
    Engine::Addressables::Release(obj);
}

}  // namespace Tarn::AssetAddressExtension
