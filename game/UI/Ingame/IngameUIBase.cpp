/*
 * Shared base for in-game UI parts that show texts and a blocking mask. Init builds a map from
 * font type to text handler, and the show, hide and query methods look their handler up there, so
 * Init must run before they find anything. ShowText joins the message, its voice and the display
 * time, while the block mask pairs a screen mask with an input lock.
 */
#include "game/UI/Ingame/IngameUIBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/Input/InputManager.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Ingame/TweenTextHandler.h"

namespace Tarn::UI {

using Languages::LanguageFontType;

// One lock object covers both clicks and zoom, so a single add and a single remove handle the two
// together.
IngameUIBase::IngameUIBase() : m_blockMaskLock(Inputs::LockType::Click | Inputs::LockType::Zoom) {}

void IngameUIBase::Init() {
    if (MaskHandler* mask = Mask.get()) mask->OnColor(false, Engine::Color(0, 0, 0, 0), {});
    for (const TweenTextGroup& group : m_texts)
        if (TweenTextHandler* handler = group.Handler.get()) handler->Init();
    // Cleared first, so a repeated Init rebuilds the map and does not report its own earlier
    // entries as duplicates.
    m_textHandlers.clear();
    for (const TweenTextGroup& group : m_texts)
        if (!m_textHandlers.emplace(group.Type, group.Handler).second)
            Engine::Debug::LogError(Engine::Format("[{0}] {1} has two text displays; the first is kept",
                                                   GetTypeName(), group.Type),
                                    this);
}

TweenTextHandler* IngameUIBase::GetHandler(LanguageFontType type) const {
    auto it = m_textHandlers.find(type);
    return it == m_textHandlers.end() ? nullptr : it->second.get();
}

std::string IngameUIBase::CurrentText(LanguageFontType type) const {
    const TweenTextHandler* handler = GetHandler(type);
    return handler ? handler->Content() : std::string();
}

Engine::Task<void> IngameUIBase::ShowText(LanguageFontType type, std::string key, Engine::Transform* sender,
                                          Callback fnCompleted) {
    auto it = m_textHandlers.find(type);
    // With no entry for the type, the call ends quietly and fnCompleted is not run.
    if (it == m_textHandlers.end()) co_return;
    co_await ShowText(type, std::move(key), sender, it->second.get(), std::move(fnCompleted));
}

namespace {
bool IsShowText() {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    // Texts are shown by default: missing game or debugger settings count as yes.
    return !game || !game->Debugger || game->Debugger->IsShowText;
}
}  // namespace

// The key and callback are taken by value because the coroutine uses them after it has been
// suspended. fnCompleted runs when the message is empty or when the display has finished; the two
// earlier exits leave it uncalled.
Engine::Task<void> IngameUIBase::ShowText(LanguageFontType type, std::string key, Engine::Transform* sender,
                                          TweenTextHandler* handler, Callback fnCompleted) {
    if (!IsShowText()) co_return;
    if (!handler) {
        Engine::Debug::Log(Engine::Format("Not find {0}'s handler.", type));
        co_return;
    }
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    std::string content = languages->GetMessage(key);
    if (content.empty()) {
        if (fnCompleted) fnCompleted();
        co_return;
    }
    handler->SetActive(true);
    const float voiceLength = languages->Voice().Play(key, sender);
    // The voice starts first because its length goes into the time the text is given.
    const float time = languages->CalculateTweenTextTime(key, voiceLength);
    co_await handler->Show(std::move(content), time, {}, {});
    if (fnCompleted) fnCompleted();
}

void IngameUIBase::HideText(LanguageFontType type) {
    if (TweenTextHandler* handler = GetHandler(type)) handler->StopAndHide();
}

void IngameUIBase::ShowBlockMask(Callback fnPointerClick) {
    Inputs::InputManager::I()->AddLock(m_blockMaskLock);
    if (MaskHandler* mask = Mask.get())
        mask->OnColor(true, Engine::Color(0, 0, 0, 0), [fnPointerClick] {
            if (fnPointerClick) fnPointerClick();
        });
}

void IngameUIBase::HiddenBlockMask() {
    if (MaskHandler* mask = Mask.get()) mask->OnColor(false, Engine::Color(0, 0, 0, 0), {});
    // Takes back the lock added by ShowBlockMask, whether or not a mask is assigned.
    Inputs::InputManager::I()->RemoveLock(m_blockMaskLock);
}

float IngameUIBase::TimeOut_OS() const {
    const TweenTextHandler* handler = GetHandler(LanguageFontType::OS);
    const Utilities::TweenPingPongParam* params = handler ? handler->Parameter() : nullptr;
    // A missing OS handler or missing parameters give 0.
    return params ? params->TimeOut : 0;
}

void IngameUIBase::Reflect(Engine::TypeBuilder<IngameUIBase>& t) {
    t.Field("m_texts", &IngameUIBase::m_texts);
    t.Field("Mask", &IngameUIBase::Mask);
}

}  // namespace Tarn::UI
