/*
 * Fetches templates by path and keeps each beside its key, either at once or spread over frames. A
 * package passes its selections on to their units, whole or by key, while the loader runs whole
 * units one after another and remembers those that finished. The async routines wait for one
 * request before starting the next, and a unit's entries may change during a wait, so they are
 * looked up or bounds-checked again afterwards.
 */
#include "framework/Resource/ResourceUnit.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/reflection/Registration.h"
#include "framework/Utilities/CoroutineManager.h"

// Stands outside namespace Basalt because an explicit instantiation must appear in a namespace
// that encloses its template.
template struct Engine::RegisterComponent<Basalt::ResourceLoader>;

namespace Basalt {

namespace {
// An asset of another type becomes null here, just like one that was not found.
std::shared_ptr<Engine::Object> Template(const std::shared_ptr<Engine::Object>& asset) {
    return std::dynamic_pointer_cast<Engine::Prefab>(asset);
}
}  // namespace

// The pointer goes into the vector, so adding or removing an entry can invalidate it; do not hold
// it across a co_await.
ResourceObject* ResourceUnit::Find(const std::string& key) {
    for (auto& [k, r] : m_resources)
        if (k == key) return &r;
    return nullptr;
}

const ResourceObject* ResourceUnit::Find(const std::string& key) const {
    for (const auto& [k, r] : m_resources)
        if (k == key) return &r;
    return nullptr;
}

// The first path of a key wins: adding "A" with "x" and then with "y" keeps "x". Replace therefore
// removes the key first, which moves it to the end of the order with no template loaded.
void ResourceUnit::Add(const std::string& type, const std::string& path) {
    if (Find(type)) return;
    m_resources.emplace_back(type, ResourceObject{path, nullptr});
}

void ResourceUnit::Remove(const std::string& type) {
    std::erase_if(m_resources, [&](const auto& kv) { return kv.first == type; });
}

void ResourceUnit::Replace(const std::string& type, const std::string& path) {
    Remove(type);
    Add(type, path);
}

void ResourceUnit::Load(ResourceObject& resource) {
    // Root and path are joined without a separator, so a folder root needs its own slash: "Ui/"
    // and "Menu" give "Ui/Menu".
    resource.Obj = Template(Engine::Resources::Load(m_root + resource.Path, "Prefab"));
}

void ResourceUnit::Load() {
    if (m_isLoaded) return;
    for (auto& [key, resource] : m_resources) Load(resource);
    // Set even when some templates came back null; they are not tried again by this method until
    // Clear resets the flag.
    m_isLoaded = true;
}

// Ignores m_isLoaded and leaves it unchanged, so a known key is fetched again on each call.
void ResourceUnit::Load(const std::string& type) {
    if (ResourceObject* r = Find(type)) Load(*r);
}

Engine::Routine ResourceUnit::LoadAsync(std::function<void()> callback) {
    if (m_isLoaded) {
        if (callback) callback();
        // The lambda captures nothing, so its routine can outlive the temporary closure.
        return []() -> Engine::Routine { co_return; }();
    }
    m_callback = std::move(callback);
    return LoadAsync();
}

Engine::Routine ResourceUnit::LoadAsync() {
    LoadStart();
    const size_t total = m_resources.size();
    for (size_t index = 0; index < m_resources.size(); ++index) {
        // Sent before each object: four entries report 0, 0.25, 0.5 and 0.75, and the end is told
        // by OnLoadComplete instead of 1.
        OnLoadProgress.Invoke(total ? static_cast<float>(index) / static_cast<float>(total) : 0.0f);
        const std::string path = m_root + m_resources[index].second.Path;
        auto request = Engine::Resources::LoadAsync(path, "Prefab");
        while (!request->isDone()) co_await Engine::NextFrame{};
        if (index < m_resources.size()) m_resources[index].second.Obj = Template(request->asset());
    }
    // The flag is set last, so IsLoaded() is still false inside the callback and the completion
    // listeners.
    if (m_callback) m_callback();
    LoadComplete();
    m_isLoaded = true;
}

Engine::Routine ResourceUnit::LoadAsync(std::string type, std::function<void()> callback) {
    if (Find(type)) {
        auto request = Engine::Resources::LoadAsync(m_root + Find(type)->Path, "Prefab");
        while (!request->isDone()) co_await Engine::NextFrame{};
        // The callback below runs for an unknown key too.
        if (ResourceObject* r = Find(type)) r->Obj = Template(request->asset());
    }
    if (callback) callback();
}

std::shared_ptr<Engine::Prefab> ResourceUnit::Get(const std::string& type) const {
    const ResourceObject* r = Find(type);
    return r ? std::dynamic_pointer_cast<Engine::Prefab>(r->Obj) : nullptr;
}

void ResourceUnit::Clear() {
    for (auto& [key, resource] : m_resources) resource.Obj.reset();
    m_isLoaded = false;
}

// ---------------------------------------------------------------- ResourcePackage

void ResourcePackage::Load() {
    for (auto& define : m_resource) {
        if (!define.Unit) continue;
        if (define.Type == ResourceUnit::All)
            define.Unit->Load();
        else
            define.Unit->Load(define.Type);
    }
    m_isLoaded = true;
}

Engine::Routine ResourcePackage::LoadAsync(std::function<void()> callback) {
    m_isLoaded = false;
    // A copy, because PreResources() lets callers change the list during the waits; it also keeps
    // the units alive.
    const std::vector<ResourceDefine> defines = m_preResources;
    for (const auto& define : defines) {
        if (!define.Unit) continue;
        auto* runner = CoroutineManager::I();
        Engine::Coroutine routine =
            runner->Run(define.Type == ResourceUnit::All ? define.Unit->LoadAsync()
                                                         : define.Unit->LoadAsync(define.Type, nullptr));
        co_await routine;
    }
    m_isLoaded = true;
    if (callback) callback();
}

void ResourcePackage::Clear() {
    for (auto& define : m_resource)
        if (define.Unit) define.Unit->Clear();
    m_isLoaded = false;
}

// ---------------------------------------------------------------- ResourceLoader

void ResourceLoader::Load(std::shared_ptr<ResourceUnit> unit, std::function<void()> callback) {
    Load(Units{std::move(unit)}, std::move(callback));
}

void ResourceLoader::Load(Units units, std::function<void()> callback) {
    StartCoroutine(LoadAsync(std::move(units), std::move(callback)));
}

Engine::Routine ResourceLoader::LoadAsync(Units units, std::function<void()> callback) {
    OnLoading.Invoke(m_text);
    for (const auto& unit : units) {
        // Units are compared by pointer, and each is recorded once finished, so a list of a, null,
        // a loads a once.
        if (!unit || std::find(m_resources.begin(), m_resources.end(), unit) != m_resources.end()) continue;
        Engine::Coroutine routine = StartCoroutine(unit->LoadAsync());
        co_await routine;
        m_resources.push_back(unit);
    }
    if (callback) callback();
    OnUnloading.Invoke();
}

// Forgetting the units as well lets a later Load fetch them again.
void ResourceLoader::ClearResource() {
    for (const auto& unit : m_resources) unit->Clear();
    m_resources.clear();
}

void ResourceLoader::Clear() {
    OnLoading.Clear();
    OnUnloading.Clear();
    ClearResource();
}

}  // namespace Basalt
