/*
 * Starts the shared UI parts and loads the opening, the credits and the photo collection from
 * their templates when asked. All three go through Instantiate. The opening and the credits end in
 * Release, after the caller's callback has run, while the collection is cached and stays.
 * m_opening and m_credit are set only during a run, and m_credit also keeps a second roll from
 * starting.
 */
#include "game/UI/CommonUI.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "framework/Extensions/ObjectExtension.h"
#include "game/GameFlow/Main.h"
#include "game/Photo/PhotoManager.h"
#include "game/UI/Common/BackUIHandler.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Common/LoadingAnimateHandler.h"
#include "game/UI/Common/OpeningHandler.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/Credit/CreditHandler.h"
#include "game/UI/Cursor/CursorHandler.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/Ingame/LetterBoxHandler.h"

namespace Tarn::UI {

namespace {

// A screen template loaded by address and its copy under the root; both null (logged by the
// loader) when it cannot be loaded. The caller gives the template back with Release.
struct Loaded {
    std::shared_ptr<Engine::Prefab> prefab;
    Engine::GameObject* screen = nullptr;
};

Loaded Instantiate(const std::string& path, Engine::GameObject* root) {
    Loaded loaded;
    loaded.prefab = Engine::Addressables::LoadAssetSync<Engine::Prefab>(path);
    if (!loaded.prefab) return loaded;
    // Without a root the copy is created with no parent.
    loaded.screen = root ? ObjectExtension::AddChild(root, *loaded.prefab)
                         : Engine::Instantiate(*loaded.prefab, static_cast<Engine::Transform*>(nullptr));
    return loaded;
}

// Writes the resource line, destroys the screen and gives its template back.
void Release(Engine::GameObject* screen, const std::shared_ptr<Engine::Prefab>& prefab) {
    // Either argument may be null, as after a failed load, and the sweep for unused assets still
    // runs. The name is read before Destroy, and the copy goes before the template it was made
    // from.
    if (screen) {
        Main::DebugLog_Resource("釋放: " + screen->name());
        Engine::Object::Destroy(screen);
    }
    if (prefab) Engine::Addressables::Release(prefab.get());
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace

// Each part is optional, so a root without, say, a cursor still starts the others.
void CommonUI::Awake() {
    if (MaskHandler* mask = Mask.get()) mask->OnColor(false, Engine::Color(0, 0, 0, 0), nullptr);
    // The common dialog sits on the blurred popup backdrop.
    if (DialogUI* dialog = m_dialog.get()) dialog->Init(true);
    if (BackUIHandler* back = m_backHandler.get()) back->Init();
    if (CursorHandler* cursor = m_cursor.get()) cursor->Init();
    if (GamepadOverlayHandler* overlay = m_gamepadOverlay.get()) overlay->Init();
}

Engine::Task<void> CommonUI::ShowOpening(std::function<void()> fnCompleted) {
    Engine::Debug::Log("[CommonUI] ShowOpening");
    Loaded loaded = Instantiate(m_pathOpening, m_rootOpening.get());
    // Held as a Ref across the wait: if the screen is destroyed meanwhile, Release gets null and
    // only gives the template back.
    Engine::Ref<Engine::GameObject> screen(loaded.screen);
    OpeningHandler* opening = screen ? screen->GetComponentInChildren<OpeningHandler>(true) : nullptr;
    if (opening) {
        m_opening = opening;
        opening->Init();
        co_await opening->Show();
    }
    // Also reached when the opening could not be loaded, so start-up goes on without it.
    if (fnCompleted) fnCompleted();
    Release(screen.get(), loaded.prefab);
    m_opening = nullptr;
}

void CommonUI::GameOver(bool isHotKey, std::function<void()> fnCompleted) {
    if (m_credit) {
        // One roll at a time: the running one hands over to the flow when it ends.
        Engine::Debug::LogWarning("[CommonUI] GameOver: the credits are already rolling", this);
        return;
    }
    Engine::Debug::Log(std::string("[CommonUI] GameOver: the credits roll") + (isHotKey ? " (hot key)" : ""));
    Loaded loaded = Instantiate(m_pathCredit, m_rootCredit.get());
    // The lookup includes inactive objects, which matters because CreditHandler's Awake switches
    // its own object off.
    CreditHandler* credit =
        loaded.screen ? loaded.screen->GetComponentInChildren<CreditHandler>(true) : nullptr;
    if (!credit) {
        // Without the credits the game still goes home.
        Engine::Debug::LogError("[CommonUI] GameOver: no credits at \"" + m_pathCredit + "\"", this);
        Release(loaded.screen, loaded.prefab);
        if (fnCompleted) fnCompleted();
        return;
    }
    // Set before Show, so that the clearing in the end callback is always the later write.
    m_credit = credit;
    Engine::Ref<CommonUI> self(this);
    Engine::Ref<Engine::GameObject> shown(loaded.screen);
    // The callback owns a share of the template, keeping it alive for the whole roll. The root and
    // the screen are held as Refs, because either may be destroyed before the credits end.
    credit->Show(isHotKey, [self, shown, prefab = loaded.prefab, fnCompleted = std::move(fnCompleted)] {
        Engine::Debug::Log("[CommonUI] the credits end");
        if (fnCompleted) fnCompleted();
        Release(shown.get(), prefab);
        // Cleared last, so a GameOver call made from inside fnCompleted is still turned away.
        if (self) self->m_credit = nullptr;
    });
}

PhotoCollectionUI* CommonUI::PhotoCollection() {
    if (PhotoCollectionUI* collection = m_collection.get()) return collection;
    // Kept for the rest of the process: its template is not given back.
    Loaded loaded = Instantiate(m_pathCollection, m_rootCollection.get());
    PhotoCollectionUI* collection =
        loaded.screen ? loaded.screen->GetComponentInChildren<PhotoCollectionUI>(true) : nullptr;
    // Nothing is cached on failure, so the next call tries to load again.
    if (!collection) return nullptr;
    // Cached before the two Init calls, so a call back into PhotoCollection from them gets this
    // screen instead of loading a second one.
    m_collection = collection;
    PhotoManager::I()->Init();
    collection->Init();
    return collection;
}

void CommonUI::EnableLoading() {
    Engine::Debug::Log("[CommonUI] EnableLoading");
    if (LoadingAnimateHandler* loading = m_loading.get()) loading->Show();
}

void CommonUI::DisableLoading() {
    Engine::Debug::Log("[CommonUI] DisableLoading");
    if (LoadingAnimateHandler* loading = m_loading.get()) loading->Hide();
}

bool CommonUI::IsLoading() const {
    LoadingAnimateHandler* loading = m_loading.get();
    // There is no separate flag: the loading object's own active switch is the answer, and without
    // such an object it is false.
    return loading && loading->gameObject()->activeSelf();
}

void CommonUI::Reflect(Engine::TypeBuilder<CommonUI>& t) {
    // The running opening, the credits and the cached collection are left out below, as they are
    // found at run time and not set up in the template.
    t.Base<UIBase>();
    t.Field("Mask", &CommonUI::Mask);
    t.Field("m_dialog", &CommonUI::m_dialog);
    t.Field("m_loading", &CommonUI::m_loading);
    t.Field("m_letterBox", &CommonUI::m_letterBox);
    t.Field("m_cursor", &CommonUI::m_cursor);
    t.Field("m_gamepadOverlay", &CommonUI::m_gamepadOverlay);
    t.Field("m_rootInputFX", &CommonUI::m_rootInputFX);
    t.Field("m_rootOpening", &CommonUI::m_rootOpening);
    t.Field("m_pathOpening", &CommonUI::m_pathOpening);
    t.Field("m_rootCredit", &CommonUI::m_rootCredit);
    t.Field("m_pathCredit", &CommonUI::m_pathCredit);
    t.Field("m_rootCollection", &CommonUI::m_rootCollection);
    t.Field("m_pathCollection", &CommonUI::m_pathCollection);
    t.Field("m_backHandler", &CommonUI::m_backHandler);
}

}  // namespace Tarn::UI
