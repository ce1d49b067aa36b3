#pragma once
// The delete button of a landscape photo slot: the first click arms it, the second deletes,
// anything further does nothing until the album is refreshed.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/UI/Common/PhotoCollection/DeleteState.h"

namespace Tarn::UI {

class PhotoCollection_DeleteButton : public Engine::MonoBehaviour,
                                     public Engine::IPointerClickHandler,
                                     public Engine::IPointerEnterHandler,
                                     public Engine::IPointerExitHandler {
public:
    Engine::Ref<Engine::GameObject> m_default;
    Engine::Ref<Engine::GameObject> m_confirm;
    std::string m_confirmSound;
    std::string m_deleteSound;

    std::function<void()> DeleteEvent;

    // (The engine object already has a State: the life handle.)
    DeleteState GetState() const { return m_currentState; }

    void Init(std::function<void()> deleteEvent);
    void SetState(DeleteState state);
    void SetActive(bool isShow, bool isPointerEntering);
    void UpdateView();
    // What a pointer click does; the gamepad's west button calls it too.
    void Click();

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnEnter() {}
    void OnExit() {}

    static void Reflect(Engine::TypeBuilder<PhotoCollection_DeleteButton>& t);

private:
    DeleteState m_defaultState = DeleteState::Unknown;
    DeleteState m_currentState = DeleteState::Unknown;
    bool m_isPointerEntering = false;
};

}  // namespace Tarn::UI
