#include "game/UI/Common/OpeningHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/UI/MaskHandler.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::UI {

void OpeningHandler::Init() {
    for (auto& group : m_groups) Utilities::UIHelper::SetAlpha(group.get(), 0, false);
}

Engine::Task<void> OpeningHandler::Show() {
    if (m_groups.empty()) co_return;
    if (MaskHandler* mask = m_mask.get()) mask->OnColor(true, Engine::Color(0, 0, 0, 1), nullptr);
    for (auto& card : m_groups) {
        Engine::CanvasGroup* group = card.get();
        if (!group) continue;
        group->gameObject()->SetActive(true);
        Engine::Debug::Log("[Opening] card: " + group->gameObject()->name(), this);
        co_await Engine::UITweens::DOFade(group, 1, m_param.TimeIn)
            .SetEase(m_param.CurveIn)
            .AwaitCompletion();
        co_await Engine::Delay(m_param.TimeWaiting, false);
        if (!card) continue;
        co_await Engine::UITweens::DOFade(group, 0, m_param.TimeOut)
            .SetEase(m_param.CurveOut)
            .AwaitCompletion();
        if (card) group->gameObject()->SetActive(false);
    }
}

void OpeningHandler::Reflect(Engine::TypeBuilder<OpeningHandler>& t) {
    t.Field("m_mask", &OpeningHandler::m_mask);
    t.Field("m_groups", &OpeningHandler::m_groups);
    t.Field("m_param", &OpeningHandler::m_param);
}

namespace {
const Engine::RegisterComponent<OpeningHandler> kOpeningHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
