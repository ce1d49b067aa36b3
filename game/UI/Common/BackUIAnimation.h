#pragma once
// The drawing of the back button: the picture, the hit image that follows whether the button
// counts as shown, the images that fade together, and the picture per style. A new show or
// hide cancels the running one.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subscription.h"
#include "framework/Utilities/TweenParam.h"
#include "game/UI/Common/BackButtonParameter.h"
#include "game/UI/Common/BackButtonSpriteInfo.h"

namespace Engine {
class Image;
}

namespace Tarn::UI {

class BackUIAnimation {
public:
    // How a cancelled fade ends: its tween is killed and its awaiting cancelled.
    enum class CancelBehaviour { KillAndCancelAwait };
    static constexpr CancelBehaviour kCancelBehaviour = CancelBehaviour::KillAndCancelAwait;

    Engine::Ref<Engine::Image> m_buttonImage;
    Engine::Ref<Engine::Image> m_btnClickReciever;
    std::vector<Engine::Ref<Engine::Image>> m_fadeImages;
    std::vector<BackButtonSpriteInfo> spriteInfos;
    std::shared_ptr<BackButtonParameter> backBtnParam;

    // Hidden, every fade image transparent; the hit image follows m_isShow from the next frame.
    void Init();
    // False when the style has no picture (logged); the picture then stays as it is.
    Engine::Task<bool> UpdateButtonStyle(BackButtonStyle style);
    Engine::Task<void> Show();
    Engine::Task<void> Show(Utilities::TweenParam param);
    Engine::Task<void> Hidden();
    Engine::Task<void> Hidden(Utilities::TweenParam param);
    void CancelByToken();
    void SetCollider(bool enabled);
    bool isShow() const { return m_isShow; }

    static void Reflect(Engine::TypeBuilder<BackUIAnimation>& t);

private:
    const BackButtonParameter& param();
    Engine::Task<void> FadeAll(float alpha, Utilities::TweenParam param, Engine::CancellationToken token);

    Engine::CancellationTokenSource m_cancellation;
    bool m_isShow = false;
    Engine::Rx::Subscription m_showWatch;
};

}  // namespace Tarn::UI
