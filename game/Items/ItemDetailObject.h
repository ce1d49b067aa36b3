#pragma once
// The item card: a modal picture with the item's name and description over the blurred
// backdrop. It holds an All input lock and sits on the back stack while shown; a tap or back
// sends it into the storage (raising the item's exit actions) or, opened from a bar slot, only
// fades it out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputLock/InputLock.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

namespace Tarn::Items {

class ItemData;

class ItemDetailObject : public Engine::MonoBehaviour,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerDownHandler,
                         public Inputs::IBackTarget,
                         public Inputs::IGamepadInputReciever {
public:
    enum class ExitType : int32_t { ToStorage = 0, Fade = 1 };
    enum class PerformType : int32_t { Popup = 0, FadeIn = 1 };
    using Actions = std::shared_ptr<std::vector<Common::ResultEvent>>;

    ItemDetailObject();
    ~ItemDetailObject() override;

    std::function<void()> OnPerformExitFinished;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Text> m_desc;
    Engine::Ref<Engine::Text> m_photoText;
    Engine::Ref<Engine::Animator> m_animator;
    ItemData* m_data = nullptr;
    ExitType m_exitType = ExitType::ToStorage;
    bool m_isExiting = false;
    float m_timeFade = 0.75f;
    float m_timeMove = 1.0f;
    Actions m_exitActions;
    Inputs::InputLock inputLock;

    void SetData(const std::string& itemKey);
    void SetExitType(ExitType type) { m_exitType = type; }
    void SetExitActions(Actions actions) { m_exitActions = std::move(actions); }
    void Display(PerformType type);
    void Leave();
    void PerformToStorage();
    void PerformFadeOut();
    // The picture shrinks and flies away, then the card goes. Nothing calls it yet.
    void PerformPickup(std::function<void()> fnFinished);
    void DestroySelf();

    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData&) override {}

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::Item; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override;

    void OnRightStick(Engine::Vector2) override {}
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}

    static void Reflect(Engine::TypeBuilder<ItemDetailObject>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayPutbackSound() const;
    Engine::Tween m_sequence;
    bool m_destroyed = false;
};

}  // namespace Tarn::Items

namespace Engine {
template <>
struct EnumInfo<Tarn::Items::ItemDetailObject::ExitType> {
    using enum Tarn::Items::ItemDetailObject::ExitType;
    static constexpr EnumEntry<Tarn::Items::ItemDetailObject::ExitType> entries[] = {{"ToStorage", ToStorage},
                                                                                     {"Fade", Fade}};
};
}  // namespace Engine
