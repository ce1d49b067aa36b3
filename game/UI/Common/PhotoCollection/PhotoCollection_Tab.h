#pragma once
// A tab of the photo collection, one per album: it rises by its offset while selected, and a
// click asks the collection to switch to its album (no page jump of its own).
#include "engine/math/Vector3.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Controller/Book/BookTab.h"
#include "game/Photo/PhotoType.h"
#include "game/UI/Common/PhotoCollection/TabType.h"

namespace Tarn::UI {

class PhotoCollection_Tab : public Controllers::BookTab {
public:
    PhotographySystem::PhotoType PhotoType = PhotographySystem::PhotoType::Unknown;
    UI::TabType TabType = UI::TabType::Empty;
    float m_offsetY = 0;
    bool IsHideIfZero = true;
    Engine::PersistentEvent<PhotographySystem::PhotoType> ClickEvent_PhotoCollection;

    // Takes the two positions, the first time only.
    virtual void Init();
    void SetIsSelected(bool selected);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<PhotoCollection_Tab>& t);

protected:
    Engine::Vector3 m_posUnselected;
    Engine::Vector3 m_posSelected;
    bool m_isInit = false;
};

}  // namespace Tarn::UI
