#pragma once
// A relic of the relic puzzle. Pressed, it follows the finger rigidly; dropped on the place of
// its kind it is set there for good (its in-place look shows and it goes), dropped anywhere else
// it flies back to where it was pressed. A hint effect shows while it waits to be placed.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Click/RelicTarget.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Tarn::Puzzles {

class RelicObject : public Engine::MonoBehaviour,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    RelicTarget Target = RelicTarget::Unknown;
    Engine::Ref<Engine::GameObject> m_before;
    std::shared_ptr<Engine::Sprite> m_spriteIdle;
    std::shared_ptr<Engine::Sprite> m_spriteDarg;
    Engine::Ref<Engine::GameObject> m_after;
    Engine::Ref<Engine::GameObject> m_fx;
    std::string m_pickUpSound;
    std::string m_putDownSound;
    Engine::ListenerList<> SetUpEvent;

    bool IsSetUp() const { return m_isSetUp; }

    void Init();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<RelicObject>& t);

private:
    bool PointerWorldPoint(const Engine::PointerEventData& eventData, Engine::Vector3& point) const;
    void ShowFx(bool shown);
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::Image> m_image;
    Engine::Vector3 m_origin;
    Engine::Vector3 m_offset;
    int m_currentSiblingIndex = 0;
    bool m_isSetUp = false;
};

}  // namespace Tarn::Puzzles
