/*
 * Turns a list of overlay keys into rows of text and button pictures, and fades the panel around
 * each change. Init builds the key lookup, the two row pools and a watch on the pad name and
 * visibility; Refresh brings in new keys. Both routes start a task with a new token from
 * CancelPrev, so an older task stops waiting and does not rebuild. A rebuild returns the old rows
 * to the pools, takes rows for m_currentDisplayKeys and forces the layout. Before Init the pools
 * are null, so Refresh keeps its keys but no rows are made.
 */
#include "game/UI/Gamepad/GamepadOverlayHandler.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadLocalizer.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageTextChanger.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Gamepad/GamepadOverlayFlagsListener.h"
#include "game/UI/Gamepad/GamepadOverlayIcon.h"
#include "game/View/ViewManager.h"

namespace Tarn::UI {

namespace {
using Engine::Rx::Unit;

// Null once the manager is destroyed, which can happen before this handler goes; callers check for
// it.
Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}

// The pool of rows made from one template: new rows go to the first sibling place under the
// root, rows taken are activated and rows returned deactivated. The pool holds references, as
// its rows go with the hierarchy, which may be torn down before the handler.
template <class Row>
std::unique_ptr<Engine::ObjectPool<Engine::Ref<Row>>> MakePool(Engine::Ref<Row> tmpl,
                                                               Engine::Ref<Engine::Transform> root) {
    // The template and root are held as references and looked up at each creation, since either
    // may be gone by then. An empty result passes through the pool and is handled in TakeRow.
    auto create = [tmpl, root]() -> Engine::Ref<Row> {
        Row* original = tmpl.get();
        if (!original) return nullptr;
        Row* row = Engine::Instantiate(original, root.get());
        if (!row) return nullptr;
        row->transform()->SetAsFirstSibling();
        row->gameObject()->SetActive(true);
        return row;
    };
    auto onGet = [](Engine::Ref<Row> row) {
        if (row) row->gameObject()->SetActive(true);
    };
    // Being inactive is also the mark of a pooled row: RecyclePrevUIs takes an active child for
    // one in use.
    auto onRelease = [](Engine::Ref<Row> row) {
        if (row) row->gameObject()->SetActive(false);
    };
    auto onDestroy = [](Engine::Ref<Row> row) {
        if (row) Engine::Object::Destroy(row->gameObject());
    };
    return std::make_unique<Engine::ObjectPool<Engine::Ref<Row>>>(create, onGet, onRelease, onDestroy, true,
                                                                  10, 10000);
}

// A live row from the pool: rows destroyed while pooled are skipped.
template <class Row>
Row* TakeRow(Engine::ObjectPool<Engine::Ref<Row>>& pool) {
    // One try more than the pool holds: with three pooled rows, all destroyed, three tries use up
    // the dead references and the fourth makes a new row. Null comes back only if that fails too,
    // for example when the template is gone.
    for (int tries = pool.CountInactive() + 1; tries > 0; --tries)
        if (Row* row = pool.Get().get()) return row;
    return nullptr;
}
}  // namespace

// Defined here because the header only forward-declares GamepadOverlayFlagsListener, and
// destroying the unique_ptr to it needs the full type.
GamepadOverlayHandler::GamepadOverlayHandler() = default;
GamepadOverlayHandler::~GamepadOverlayHandler() = default;

const Inputs::GamepadSetting* GamepadOverlayHandler::gamepadSetting() const {
    Settings::SettingManager* settings = Settings::SettingManager::I();
    Settings::GameSetting* game = settings ? settings->Game() : nullptr;
    return game ? game->Gamepad.get() : nullptr;
}

// The watch in Init compares this text, so swapping between two pads of the same name is not seen
// as a change. If a handler exists but has no current pad, the result is "dummy"; the engine's own
// current pad is asked only when there is no handler.
std::string GamepadOverlayHandler::GamepadName() const {
    Inputs::InputManager* input = Input();
    if (!input || !input->IsGamepad()) return "dummy";
    Inputs::GamepadHandler* handler = input->gamepadHandler();
    Engine::Gamepad* pad = handler ? handler->currentGamepad() : Engine::Gamepad::current();
    return pad ? pad->name() : "dummy";
}

// Either hide switch is enough to hide the panel. A missing view manager counts as no transition
// playing.
bool GamepadOverlayHandler::IsShowGamepadOverlay() const {
    Inputs::InputManager* input = Input();
    if (!input || !input->IsGamepad() || IsHideByFlow || IsHideByTransition) return false;
    ViewManager* views = ViewManager::IsDestroyed() ? nullptr : ViewManager::I();
    return !(views && views->isTransitionPlaying());
}

void GamepadOverlayHandler::Init() {
    // A second run would subscribe again and replace the pools while their rows are still on
    // screen.
    if (m_inited) return;
    m_inited = true;
    m_displayButtonPair.clear();
    if (const Inputs::GamepadSetting* s = gamepadSetting()) {
        for (const Inputs::GamepadOverlayData& data : s->OverlayKeys) {
            // A key listed twice is a settings slip: the first row stays and the panel still starts.
            if (!m_displayButtonPair.emplace(data.Key, data).second)
                Engine::Debug::LogError("GamepadOverlayHandler.Init : " + data.Key +
                                        " is listed twice in GamepadSetting; the first is kept");
        }
    }
    m_textPool = MakePool(m_textTemplate, m_textRoot);
    m_iconPool = MakePool(m_iconTemplate, m_iconRoot);
    m_layoutGroups.clear();
    // The groups are collected once, so those on rows copied later are not in the list.
    for (Engine::LayoutGroup* group : gameObject()->GetComponentsInChildren<Engine::LayoutGroup>(true))
        m_layoutGroups.emplace_back(group);
    // Starts transparent, so the first rows appear through a fade-in.
    if (Engine::CanvasGroup* panel = m_overlayCanvasGroup.get()) panel->SetAlpha(0);

    auto name = Engine::Rx::ObserveEveryValueChanged(this, [this] {
                    return GamepadName();
                }).Select([](const std::string&) { return Unit{}; });
    auto shown = Engine::Rx::ObserveEveryValueChanged(this, [this] {
                     return IsShowGamepadOverlay();
                 }).Select([](bool) { return Unit{}; });
    // One event often changes both values: leaving the gamepad turns the name to "dummy" and
    // visibility to false. Waiting one frame merges the two into a single task.
    m_watch = name.Merge(shown).DebounceFrame(1).Subscribe([this](Unit) {
        Inputs::InputManager* input = Input();
        // With a gamepad in use the rows are rebuilt even while the panel is hidden; the task then
        // leaves out the fade-in. Without one the panel just fades out and its old rows stay in
        // place.
        if (input && input->IsGamepad())
            RaiseRefreshTask();
        else
            RaiseFadeOutTask();
    });
    m_gamepadOverlayFlagsListener = std::make_unique<GamepadOverlayFlagsListener>(this);
    m_gamepadOverlayFlagsListener->SyncBackFlag();
    m_gamepadOverlayFlagsListener->SyncInputFlags();
}

void GamepadOverlayHandler::OnDestroy() {
    // The watch ends before the token is cancelled, so it cannot start another task afterwards.
    m_watch.Dispose();
    if (m_gamepadOverlayFlagsListener) m_gamepadOverlayFlagsListener->Dispose();
    _cancellationTokenSource.Cancel();
}

void GamepadOverlayHandler::Refresh(const std::vector<std::string>& keys) {
    if (keys == m_currentDisplayKeys) return;
    // Kept even while the panel is hidden, because a later change of visibility rebuilds from this
    // list.
    m_currentDisplayKeys = keys;
    RaiseRefreshTask();
}

Engine::CancellationToken GamepadOverlayHandler::CancelPrev() {
    _cancellationTokenSource.Cancel();
    // A cancelled source stays cancelled, so the next task needs a new one.
    _cancellationTokenSource = Engine::CancellationTokenSource();
    return _cancellationTokenSource.Token();
}

void GamepadOverlayHandler::RaiseRefreshTask() {
    DependsUIDisplayAsync(CancelPrev()).Forget();
}

void GamepadOverlayHandler::RaiseFadeOutTask() {
    FadeOutUI(CancelPrev()).Forget();
}

Engine::Task<void> GamepadOverlayHandler::DependsUIDisplayAsync(Engine::CancellationToken token) {
    // Read once, before the fade. If visibility changes during the wait, the watch starts a new
    // task that replaces this one.
    const bool show = IsShowGamepadOverlay();
    co_await FadeOutUI(token);
    // The rows are swapped after the fade-out and before the fade-in, so the change happens while
    // the panel is transparent.
    UpdateUIElements(token);
    if (show) co_await FadeInUI(token);
}

Engine::Task<void> GamepadOverlayHandler::FadeInUI(Engine::CancellationToken token) {
    Engine::CanvasGroup* panel = m_overlayCanvasGroup.get();
    if (!panel) co_return;
    Engine::Tween fade = Engine::UITweens::DOFade(panel, 1, k_crossFadeTime);
    co_await fade.AwaitCompletion().WaitAsync(token);
}

Engine::Task<void> GamepadOverlayHandler::FadeOutUI(Engine::CancellationToken token) {
    Engine::CanvasGroup* panel = m_overlayCanvasGroup.get();
    // With no panel this finishes at once, and a refresh still goes on to rebuild its rows.
    if (!panel) co_return;
    Engine::Tween fade = Engine::UITweens::DOFade(panel, 0, k_crossFadeTime);
    co_await fade.AwaitCompletion().WaitAsync(token);
}

void GamepadOverlayHandler::UpdateUIElements(Engine::CancellationToken token) {
    // Keeps an outdated task from swapping the rows after a newer one has started.
    if (token.IsCancellationRequested()) return;
    // The old rows go back first, so that they can be reused and do not stay active among the new
    // ones. The layout comes last because it depends on the new texts and pictures.
    RecyclePrevUIs();
    ConstructUIs(m_currentDisplayKeys);
    RebuildLayout();
    std::string rows;
    for (const std::string& key : m_currentDisplayKeys)
        if (auto found = m_displayButtonPair.find(key); found != m_displayButtonPair.end()) {
            // Builds the log text only. For example, Button1 "A", Type "or", Button2 "B" and
            // TextKey "Jump" give "A or B: Jump"; with Button2 empty it is "A: Jump".
            const Inputs::GamepadOverlayData& d = found->second;
            rows += (rows.empty() ? "" : " | ") + d.Button1 +
                    (d.Button2.empty() ? "" : " " + d.Type + " " + d.Button2) + ": " + d.TextKey;
        }
    Engine::Debug::Log("[GamepadOverlay] rows " + (rows.empty() ? std::string("none") : rows) +
                       (IsShowGamepadOverlay() ? "" : " (hidden)"));
}

void GamepadOverlayHandler::RecyclePrevUIs() {
    // The null pointer passed as typeTag is never read; it only tells the lambda which row type to
    // look for.
    auto recycle = [](Engine::Transform* root, auto& pool, auto typeTag) {
        using Row = std::remove_pointer_t<decltype(typeTag)>;
        if (!root || !pool) return;
        std::vector<Row*> active;
        for (int i = 0; i < root->childCount(); ++i) {
            Engine::GameObject* child = root->GetChild(i)->gameObject();
            // Inactive children are already in the pool, and releasing them again would enter them
            // twice.
            if (!child->activeSelf()) continue;
            if (Row* row = child->GetComponent<Row>()) active.push_back(row);
        }
        // Released after the walk, so nothing the pool does to a row can disturb the loop over the
        // children. The order counts: rows A, B, C from top to bottom go back in that order, so C
        // is handed out first, for the last key. With four keys next, C, B and A serve the lower
        // three and a new row takes the top.
        for (Row* row : active) pool->Release(Engine::Ref<Row>(row));
    };
    recycle(m_textRoot.get(), m_textPool, static_cast<Languages::LanguageTextChanger*>(nullptr));
    recycle(m_iconRoot.get(), m_iconPool, static_cast<GamepadOverlayIcon*>(nullptr));
}

// Null when the button is empty, or when no localizer or address is found for it.
std::shared_ptr<Engine::Sprite> GamepadOverlayHandler::GamepadLocalization(const std::string& button) {
    if (button.empty()) return nullptr;
    Inputs::InputManager* input = Input();
    Inputs::GamepadHandler* handler = input ? input->gamepadHandler() : nullptr;
    const Inputs::GamepadLocalizer* localizer = handler ? handler->localizer() : nullptr;
    if (!localizer) return nullptr;
    const std::string address = localizer->GetButton(GamepadName(), button);
    if (address.empty()) return nullptr;
    // Cached by address, so pads whose buttons lead to the same picture share one entry.
    auto cached = m_iconCache.find(address);
    if (cached != m_iconCache.end()) return cached->second;
    auto sprite = Engine::Addressables::LoadAssetSync<Engine::Sprite>(address);
    // The result is stored whatever it is, so an address that gave null is not loaded again.
    m_iconCache.emplace(address, sprite);
    return sprite;
}

void GamepadOverlayHandler::ConstructUIs(const std::vector<std::string>& keys) {
    if (!m_textPool || !m_iconPool) return;
    // Backwards: the pools hand out the last row returned first and new rows go to the first
    // sibling place, so the rows end up top to bottom in the order of keys.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        auto found = m_displayButtonPair.find(*it);
        if (found == m_displayButtonPair.end()) {
            Engine::Debug::LogError("GamepadOverlayHandler.Refresh : " + *it +
                                    " is not found in GamepadSetting");
            // Skipped before either pool is touched, so the text and icon columns keep the same
            // number of rows.
            continue;
        }
        const Inputs::GamepadOverlayData& data = found->second;
        std::shared_ptr<Engine::Sprite> sprite1 = GamepadLocalization(data.Button1);
        std::shared_ptr<Engine::Sprite> sprite2 = GamepadLocalization(data.Button2);
        if (Languages::LanguageTextChanger* text = TakeRow(*m_textPool)) {
            // A reused row still carries its former key, so the new one is set before the text is
            // updated.
            text->Key = data.TextKey;
            text->UpdateText();
        }
        std::shared_ptr<Engine::Sprite> joiner;
        // A joiner needs a picture on both sides. If one was not found, or Type is neither "or"
        // nor "and", it stays null.
        if (sprite1 && sprite2) {
            if (data.Type == "or") joiner = m_eitherBtnSprite;
            if (data.Type == "and") joiner = m_combineBtnSprite;
        }
        // Taken even when both pictures are null, so this key's icon row stays level with its text
        // row.
        if (GamepadOverlayIcon* icon = TakeRow(*m_iconPool)) icon->Set(sprite1, sprite2, joiner);
    }
}

// Runs at once rather than waiting for a later layout pass, so the rows are in place before the
// fade-in. The cast relies on each layout group sitting on a RectTransform.
void GamepadOverlayHandler::RebuildLayout() {
    for (const auto& group : m_layoutGroups)
        if (Engine::LayoutGroup* g = group.get())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
                static_cast<Engine::RectTransform*>(g->transform()));
}

// Covers the scene references, the two joiner pictures and the hide switches. The pools, lookup,
// keys and picture cache are left out, as they are filled at run time.
void GamepadOverlayHandler::Reflect(Engine::TypeBuilder<GamepadOverlayHandler>& t) {
    t.Field("m_overlayCanvasGroup", &GamepadOverlayHandler::m_overlayCanvasGroup);
    t.Field("m_textTemplate", &GamepadOverlayHandler::m_textTemplate);
    t.Field("m_textRoot", &GamepadOverlayHandler::m_textRoot);
    t.Field("m_iconTemplate", &GamepadOverlayHandler::m_iconTemplate);
    t.Field("m_iconRoot", &GamepadOverlayHandler::m_iconRoot);
    t.Field("m_eitherBtnSprite", &GamepadOverlayHandler::m_eitherBtnSprite);
    t.Field("m_combineBtnSprite", &GamepadOverlayHandler::m_combineBtnSprite);
    t.Field("IsHideByTransition", &GamepadOverlayHandler::IsHideByTransition);
    t.Field("IsHideByFlow", &GamepadOverlayHandler::IsHideByFlow);
}

}  // namespace Tarn::UI
