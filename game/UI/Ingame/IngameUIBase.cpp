#include "game/UI/Ingame/IngameUIBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::UI {

void IngameUIBase::Init() {
    if (MaskHandler* mask = Mask.get()) mask->OnColor(false, Engine::Color::clear(), {});
    SetLabel({}, false);
}

Engine::Task<void> IngameUIBase::ShowText(std::string key, Engine::Transform* /*sender: no voices yet*/) {
    std::string content = Languages::LanguageManager::I()->GetMessage(key);
    if (content.empty()) co_return;
    m_cts.Cancel();
    m_cts = Engine::CancellationTokenSource();
    Engine::CancellationToken token = m_cts.Token();
    m_current = content;
    SetLabel(content, true);
    Engine::Debug::Log(Engine::Format("[{0}] {1}", PartName(), content));
    co_await Engine::Delay(kTimeIn, false, token);
    co_await Engine::Delay(kDisplayTime, false, token);
    co_await Engine::Delay(kTimeOut, false, token);
    m_current.clear();
    SetLabel({}, false);
}

void IngameUIBase::HideText() {
    m_cts.Cancel();
    m_cts = Engine::CancellationTokenSource();
    if (m_current.empty()) return;
    HideLater(Engine::Ref<IngameUIBase>(this), m_cts.Token()).Forget();
}

Engine::Task<void> IngameUIBase::HideLater(Engine::Ref<IngameUIBase> self, Engine::CancellationToken token) {
    co_await Engine::Delay(0.1f, false, token);
    if (IngameUIBase* part = self.get()) {
        part->m_current.clear();
        part->SetLabel({}, false);
    }
}

void IngameUIBase::SetLabel(const std::string& text, bool visible) {
    Engine::Text* label = m_text.get();
    if (!label) return;
    label->SetText(text);
    label->gameObject()->SetActive(visible);
}

void IngameUIBase::Reflect(Engine::TypeBuilder<IngameUIBase>& t) {
    t.Field("Mask", &IngameUIBase::Mask);
    t.Field("m_text", &IngameUIBase::m_text);
}

}  // namespace Tarn::UI
