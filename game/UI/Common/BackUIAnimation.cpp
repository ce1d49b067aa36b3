/*
 * Fades the back button's images and swaps its picture, using tweens that callers can await. Show
 * and Hidden first cancel the previous run's token and then take a new one, so the later call
 * decides the end state. m_isShow turns true before a fade-in but false only after a completed
 * fade-out, and the watch set up by Init copies it to the hit image.
 */
#include "game/UI/Common/BackUIAnimation.h"

#include "engine/core/Debug.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::UI {

namespace {
void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

Engine::Task<void> Fade(Engine::Image* image, float alpha, const Utilities::TweenParam& param,
                        Engine::CancellationToken token) {
    // An empty slot in m_fadeImages finishes at once and does not hold up the other fades in
    // WhenAll.
    if (!image) co_return;
    Engine::Tween tween = Engine::UITweens::DOFade(image, alpha, param.Time);
    tween.SetEase(param.Curve).SetDelay(param.Delay);
    co_await tween.AwaitCompletion(token);
}
}  // namespace

const std::shared_ptr<Engine::Sprite>& BackButtonSpriteInfo::Sprite() {
    // A sprite set directly takes precedence over the address. With neither of them the result is
    // null.
    if (!loaded && !sprite.empty()) loaded = Utilities::UIHelper::GetSprite(sprite);
    return loaded;
}

void BackButtonSpriteInfo::Reflect(Engine::TypeBuilder<BackButtonSpriteInfo>& t) {
    t.Field("style", &BackButtonSpriteInfo::style);
    t.Field("sprite", &BackButtonSpriteInfo::sprite);
}

const BackButtonParameter& BackUIAnimation::param() {
    if (!backBtnParam) backBtnParam = std::make_shared<BackButtonParameter>();
    return *backBtnParam;
}

void BackUIAnimation::Init() {
    m_isShow = false;
    for (const auto& image : m_fadeImages) SetAlpha(image.get(), 0);
    // A repeated Init replaces the watch instead of adding a second one. Its lambdas hold a plain
    // `this`, so the object must not move while the watch is live.
    m_showWatch.Dispose();
    if (Engine::Image* button = m_buttonImage.get())
        m_showWatch = Engine::Rx::ObserveEveryValueChanged(button, [this] {
                          return m_isShow;
                      }).Subscribe([this](bool shown) { SetCollider(shown); });
}

void BackUIAnimation::CancelByToken() {
    m_cancellation.Cancel();
    // A cancelled source stays cancelled, so later fades need a token from a fresh one.
    m_cancellation = Engine::CancellationTokenSource();
}

void BackUIAnimation::SetCollider(bool enabled) {
    if (Engine::Image* hit = m_btnClickReciever.get()) hit->SetEnabled(enabled);
}

Engine::Task<void> BackUIAnimation::FadeAll(float alpha, Utilities::TweenParam p,
                                            Engine::CancellationToken token) {
    std::vector<Engine::Task<void>> fades;
    for (const auto& image : m_fadeImages) fades.push_back(Fade(image.get(), alpha, p, token));
    co_await Engine::WhenAll(std::move(fades));
}

Engine::Task<void> BackUIAnimation::Show() {
    return Show(param().fadeIn);
}

Engine::Task<void> BackUIAnimation::Show(Utilities::TweenParam p) {
    CancelByToken();
    Engine::CancellationToken token = m_cancellation.Token();
    m_isShow = true;
    // A completed Hidden leaves the button image disabled, so it has to be enabled again before
    // the fade can be seen.
    if (Engine::Image* button = m_buttonImage.get()) button->SetEnabled(true);
    co_await FadeAll(1, p, token);
}

Engine::Task<void> BackUIAnimation::Hidden() {
    return Hidden(param().fadeOut);
}

Engine::Task<void> BackUIAnimation::Hidden(Utilities::TweenParam p) {
    CancelByToken();
    Engine::CancellationToken token = m_cancellation.Token();
    // When a newer call cancels this fade, the await throws and the lines below are skipped: the
    // button stays enabled and m_isShow stays true.
    co_await FadeAll(0, p, token);
    if (Engine::Image* button = m_buttonImage.get()) button->SetEnabled(false);
    m_isShow = false;
}

Engine::Task<bool> BackUIAnimation::UpdateButtonStyle(BackButtonStyle style) {
    BackButtonSpriteInfo* info = nullptr;
    // The first entry with the style wins if there are duplicates.
    for (auto& entry : spriteInfos)
        if (entry.style == style) {
            info = &entry;
            break;
        }
    if (!info) {
        Engine::Debug::LogError("[BackUIHandler] no picture for the back button style " +
                                Engine::EnumToString(style));
        co_return false;
    }
    std::shared_ptr<Engine::Sprite> sprite = info->Sprite();
    Engine::Image* button = m_buttonImage.get();
    // Returning here, before CancelByToken, lets a running show or hide go on when the picture
    // need not change.
    if (!button || button->sprite() == sprite) co_return true;
    // While the button does not count as shown, the picture is replaced directly, without a fade.
    if (!m_isShow) {
        button->SetSprite(sprite);
        co_return true;
    }
    CancelByToken();
    // The image may be destroyed during the fade-out, so it is checked through a Ref before the
    // sprite is set. The swap happens at alpha 0, where the change of picture is not visible.
    Engine::Ref<Engine::Image> image = button;
    co_await Fade(button, 0, param().switchBtnfadeOut, {});
    if (!image) co_return true;
    image->SetSprite(sprite);
    co_await Fade(image.get(), 1, param().switchBtnFadeIn, {});
    co_return true;
}

void BackUIAnimation::Reflect(Engine::TypeBuilder<BackUIAnimation>& t) {
    t.Field("m_buttonImage", &BackUIAnimation::m_buttonImage);
    t.Field("m_btnClickReciever", &BackUIAnimation::m_btnClickReciever);
    t.Field("m_fadeImages", &BackUIAnimation::m_fadeImages);
    t.Field("spriteInfos", &BackUIAnimation::spriteInfos);
    t.Field("backBtnParam", &BackUIAnimation::backBtnParam);
}

}  // namespace Tarn::UI
