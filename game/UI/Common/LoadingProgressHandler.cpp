#include "game/UI/Common/LoadingProgressHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::UI {

namespace {

// The home root's mask, which the counter covers the screen with.
MaskHandler* OutgameMask() {
    if (!UIManager::IsAwakened()) return nullptr;
    OutgameUI* outgame = UIManager::I()->Outgame();
    return outgame ? outgame->gameObject()->GetComponentInChildren<MaskHandler>(true) : nullptr;
}

}  // namespace

void LoadingProgressHandler::Show(bool isTween, float delay, std::function<void()> fnCompleted) {
    CompleteEvent = std::move(fnCompleted);
    m_isEnable = true;
    Progress(0);
    m_fade.Kill();
    Engine::CanvasGroup* canvas = m_canvas.get();
    if (!isTween) {
        if (MaskHandler* mask = OutgameMask()) mask->OnColor(true, Engine::Color(0, 0, 0, 1), nullptr);
        Utilities::UIHelper::SetAlpha(canvas, 1, true);
        return;
    }
    if (!canvas) return;
    Engine::Ref<Engine::CanvasGroup> group(canvas);
    m_fade = Engine::UITweens::DOFade(canvas, 1, m_tweenIn.Time)
                 .SetEase(m_tweenIn.Curve)
                 .SetDelay(delay)
                 .OnStart([group] {
                     if (MaskHandler* mask = OutgameMask()) {
                         mask->OnColor(true, Engine::Color(0, 0, 0, 0), nullptr);
                         mask->OnEaseBlack(true, 1, 0, Engine::Ease::Linear, nullptr);
                     }
                     Utilities::UIHelper::SetAlpha(group.get(), 0, true);
                 });
}

void LoadingProgressHandler::Hidden(bool isTween) {
    m_isEnable = false;
    m_fade.Kill();
    Engine::CanvasGroup* canvas = m_canvas.get();
    if (!isTween || !canvas) {
        Utilities::UIHelper::SetAlpha(canvas, 0, false);
        return;
    }
    Engine::Ref<Engine::CanvasGroup> group(canvas);
    m_fade =
        Engine::UITweens::DOFade(canvas, 0, m_tweenOut.Time).SetEase(m_tweenOut.Curve).OnComplete([group] {
            if (group) group->gameObject()->SetActive(false);
        });
}

void LoadingProgressHandler::Update() {
    if (!m_isEnable || m_current >= m_target) return;
    Progress(std::min(m_target, m_current + Engine::Random::Range(m_minSpeed, m_maxSpeed)));
}

void LoadingProgressHandler::SetRatio(float progress) {
    m_target = std::min(MAX_NUMBER, Engine::Mathf::RoundToInt(progress * 100));
}

void LoadingProgressHandler::Progress(int number) {
    m_current = number;
    if (Engine::Text* label = m_number.get()) label->SetText(std::to_string(m_current));
    if (m_current < MAX_NUMBER) return;
    // Once per Show: the completion is spent as it runs.
    auto completed = std::exchange(CompleteEvent, [] {});
    if (completed) completed();
}

void LoadingProgressHandler::Reflect(Engine::TypeBuilder<LoadingProgressHandler>& t) {
    t.Field("m_number", &LoadingProgressHandler::m_number);
    t.Field("m_minSpeed", &LoadingProgressHandler::m_minSpeed);
    t.Field("m_maxSpeed", &LoadingProgressHandler::m_maxSpeed);
    t.Field("m_canvas", &LoadingProgressHandler::m_canvas);
    t.Field("m_tweenIn", &LoadingProgressHandler::m_tweenIn);
    t.Field("m_tweenOut", &LoadingProgressHandler::m_tweenOut);
    t.Method("SetRatio", &LoadingProgressHandler::SetRatio);
    t.Method("Hidden", &LoadingProgressHandler::Hidden);
}

namespace {
const Engine::RegisterComponent<LoadingProgressHandler> kLoadingProgressHandlerComponent;
}  // namespace

}  // namespace Tarn::UI
