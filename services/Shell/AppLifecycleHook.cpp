/*
 * Passes focus changes and quitting on to the event tracker from one object that outlives scene
 * changes. Ensure creates that object on demand, Awake removes duplicates, and the static handlers
 * let other code report the same way without an instance.
 */
#include "services/Shell/AppLifecycleHook.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflection/Registration.h"
#include "services/Analytics/EventTrackerAPI.h"

namespace QuayDemo {

using Analytics::EventTrackerAPI;

void AppLifecycleHook::Awake() {
    // The search also finds this object, hence the comparison. A newcomer destroys itself and the
    // hook already there stays.
    for (auto* other : Engine::World::Get().FindObjectsOfType<AppLifecycleHook>(true))
        if (other != this) {
            Destroy(gameObject());
            return;
        }
    DontDestroyOnLoad(gameObject());
}

void AppLifecycleHook::Ensure() {
    if (Engine::World::Get().FindObjectOfType<AppLifecycleHook>(true)) return;
    Engine::World::Get().CreateGameObject("AppLifecycleHook")->AddComponent<AppLifecycleHook>();
}

void AppLifecycleHook::HandleFocus(bool hasFocus) {
    if (!hasFocus) {
        EventTrackerAPI::TrackLostFocus();
        // Saved after the lost-focus event is tracked, so that the event is covered if it lands in
        // the offline queue.
        if (auto* api = EventTrackerAPI::Instance()) api->SaveOfflineEvents();
        Engine::PlayerPrefs::Save();
    } else {
        EventTrackerAPI::CheckForApplicationUpdate();
        EventTrackerAPI::TrackOpened();
    }
}

void AppLifecycleHook::HandleQuit() {
    EventTrackerAPI::TrackQuit();
}

void AppLifecycleHook::OnApplicationFocus(bool hasFocus) {
    HandleFocus(hasFocus);
}
void AppLifecycleHook::OnApplicationQuit() {
    HandleQuit();
}

void AppLifecycleHook::Reflect(Engine::TypeBuilder<AppLifecycleHook>&) {}

namespace {
const Engine::RegisterComponent<AppLifecycleHook> kAppLifecycleHookComponent;
}  // namespace

}  // namespace QuayDemo
