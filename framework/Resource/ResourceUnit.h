#pragma once
// Named groups of templates in the resources folder: a unit maps keys to paths below its root
// folder and keeps the loaded template beside each; a package loads and clears a list of unit
// selections together; the loader loads lists of units in sequence and tells listeners when a
// loading phase begins and ends.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/EnumInfo.h"
#include "framework/Utilities/EnumHelper.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt {

struct ResourceObject {
    std::string Path;
    std::shared_ptr<Engine::Object> Obj;
};

class ResourceUnit {
public:
    static constexpr std::string_view All = "RESOURCE_UNIT_ALL";

    virtual ~ResourceUnit() = default;

    // Fills the unit from an enumeration: each member's name is its key and its path.
    template <Engine::RegisteredEnum T>
    void Initialize(std::string root) {
        m_root = std::move(root);
        m_resources.clear();
        for (const auto& name : EnumHelper::GetStrings<T>()) Add(name, name);
        Name = std::string(Engine::TypeName<T>());
    }

    virtual void Add(const std::string& type, const std::string& path);
    void Remove(const std::string& type);
    void Replace(const std::string& type, const std::string& path);

    void Load();
    virtual void Load(ResourceObject& resource);
    void Load(const std::string& type);
    template <Engine::RegisteredEnum T>
    void Load(T type) {
        Load(std::string(Engine::EnumName(type).value_or("")));
    }

    Engine::Routine LoadAsync(std::function<void()> callback);
    // The whole-unit routine: start, progress before each object, the callback, completion.
    virtual Engine::Routine LoadAsync();
    virtual Engine::Routine LoadAsync(std::string type, std::function<void()> callback);
    template <Engine::RegisteredEnum T>
    Engine::Routine LoadAsync(T type, std::function<void()> callback) {
        return LoadAsync(std::string(Engine::EnumName(type).value_or("")), std::move(callback));
    }

    // The template of a key; null when absent or not loaded.
    std::shared_ptr<Engine::Prefab> Get(const std::string& type) const;
    template <Engine::RegisteredEnum T>
    std::shared_ptr<Engine::Prefab> Get(T type) const {
        return Get(std::string(Engine::EnumName(type).value_or("")));
    }
    template <class T>
    std::shared_ptr<T> GetAs(const std::string& key) const {
        const ResourceObject* r = Find(key);
        return r ? std::dynamic_pointer_cast<T>(r->Obj) : nullptr;
    }

    void Clear();

    std::string Name;
    bool IsLoaded() const { return m_isLoaded; }
    const std::string& Root() const { return m_root; }
    const std::vector<std::pair<std::string, ResourceObject>>& Resources() const { return m_resources; }

    Engine::ListenerList<> OnLoadStart;
    Engine::ListenerList<> OnLoadComplete;
    Engine::ListenerList<float> OnLoadProgress;

protected:
    void LoadStart() { OnLoadStart.Invoke(); }
    void LoadComplete() { OnLoadComplete.Invoke(); }
    ResourceObject* Find(const std::string& key);
    const ResourceObject* Find(const std::string& key) const;

    std::vector<std::pair<std::string, ResourceObject>> m_resources;  // in the order added
    std::string m_root;
    bool m_isLoaded = false;
    std::function<void()> m_callback;
};

struct ResourceDefine {
    std::shared_ptr<ResourceUnit> Unit;
    std::string Type;
};

class ResourcePackage {
public:
    virtual ~ResourcePackage() = default;
    virtual void Load();
    Engine::Routine LoadAsync(std::function<void()> callback);
    virtual void Clear();

    std::vector<ResourceDefine>& Resource() { return m_resource; }
    std::vector<ResourceDefine>& PreResources() { return m_preResources; }
    bool IsLoaded() const { return m_isLoaded; }

private:
    std::vector<ResourceDefine> m_resource;
    std::vector<ResourceDefine> m_preResources;
    bool m_isLoaded = false;
};

class ResourceLoader : public MonoSingleton<ResourceLoader> {
public:
    using Units = std::vector<std::shared_ptr<ResourceUnit>>;

    // The callback is required.
    void Load(std::shared_ptr<ResourceUnit> unit, std::function<void()> callback);
    void Load(Units units, std::function<void()> callback);
    Engine::Routine LoadAsync(Units units, std::function<void()> callback);
    void ClearResource();
    void Clear();
    void SetText(std::string text) { m_text = std::move(text); }

    Engine::ListenerList<const std::string&> OnLoading;
    Engine::ListenerList<> OnUnloading;
    const Units& LoadedUnits() const { return m_resources; }

    static void Reflect(Engine::TypeBuilder<ResourceLoader>&) {}

private:
    std::string m_text = "Loading...";
    Units m_resources;
};

inline const Engine::RegisterComponent<ResourceLoader> kResourceLoaderComponent;

}  // namespace Basalt
