#pragma once
// The registry of loaded panorama scenes and the switch from one panorama to the next. A switch
// moves Current at once, unloads the old scene (deactivated first, so it stops at once), loads
// the new one additively, activates it (its PanoramaScene registers meanwhile), installs its 3D
// sound settings and raises PanoramaSwitchedEvent. The back handle is on the back stack exactly
// while at least one panorama scene is registered.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scene/SceneLoadHandle.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Panoramas/PanoramaMode.h"

namespace Tarn {
class View;
class PanoramaInfo;
class PanoramaSetting;
namespace Settings {
class SceneField;
}
}  // namespace Tarn

namespace Tarn::Panoramas {

class PanoramaScene;
class PanoramaBackHandle;

class PanoramaManager : public Basalt::ComponentSingleton<PanoramaManager> {
public:
    PanoramaManager();
    ~PanoramaManager() override;

    void Awake() override;
    void OnDestroy() override;

    const std::string& Previous() const { return m_previous; }
    void SetPrevious(std::string key) { m_previous = std::move(key); }
    const std::string& Current() const { return m_current; }
    void SetCurrent(std::string key) { m_current = std::move(key); }

    // After every scene registration and on a switch to the panorama already current.
    Engine::ListenerList<> OnSceneRegistered{Engine::WalkRule::Live};

    PanoramaScene* CurrentScene() const { return GetPanoramaScene(m_current); }
    PanoramaScene* GetPanoramaScene(std::string_view key) const;
    // The panorama view (the view manager's Default); null before the views are set up.
    ::Tarn::View* View() const;
    // The chapter's first panorama, "" when the chapter has none.
    static std::string GetPanorama(Common::Chapter chapter);
    const PanoramaInfo* GetPanoramaInfo(std::string_view key) const;
    // Unknown for a key outside the table.
    PanoramaMode GetMode(std::string_view key) const;

    void RegisterPanoramaScene(PanoramaScene* handler);
    void UnregisterPanoramaHandler(PanoramaScene* handler);
    void RegisterBackToMenuBtn();
    void UnregisterBackToMenuBtn();

    // Fails (Engine::InvalidOperationException) for a key outside the table, changing nothing.
    // A switch that fails later (the current scene not registered, the new scene not loading)
    // puts Previous and Current back as they were and passes the failure on. Delay in seconds of
    // game time: the old scene goes after it, and loading plus waiting take at least that long.
    Engine::Task<void> SwitchPanorama(std::string next, float delay);
    Engine::Task<void> LoadSceneAsync(std::string current, std::string nextScene, float delay);
    Engine::Task<void> LoadPanoramaAsync(std::string nextScene, float delay);
    void OnPanoramaChanged(const PanoramaInfo* nextPanoramaInfo);
    // Unloads the current scene (without waiting), clears Current and drops unused assets.
    void UnloadCurrentScene();

    PanoramaBackHandle* BackHandle() const { return m_back.get(); }
    // The last scene load a switch asked for (tests read its mode and priority).
    const Engine::SceneLoadHandle& LastLoad() const { return m_lastLoad; }
    size_t RegisteredCount() const { return m_panoramaDict.size(); }

    static void Reflect(Engine::TypeBuilder<PanoramaManager>& t);

private:
    Engine::Task<void> RaiseSameKeyLater();
    // Built at creation; again on first use when the branch was not loaded yet by then.
    void BuildTable() const;

    std::string m_previous;
    std::string m_current;
    std::map<std::string, Engine::Ref<PanoramaScene>, std::less<>> m_panoramaDict;
    // Every row of the table by key; the table is held so its rows outlive a reload of the branch.
    mutable std::shared_ptr<PanoramaSetting> m_table;
    mutable std::map<std::string, const PanoramaInfo*, std::less<>> m_panoramaSceneDict;
    std::unique_ptr<PanoramaBackHandle> m_back;
    Engine::SceneLoadHandle m_lastLoad;
};

}  // namespace Tarn::Panoramas
