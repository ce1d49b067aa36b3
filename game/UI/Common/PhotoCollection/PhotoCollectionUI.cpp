#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void PhotoCollectionUI::Init() {
    ++m_initCount;
    Engine::Debug::Log("[PhotoCollectionUI] Init", this);
}

void PhotoCollectionUI::Show() {
    ++m_showCount;
    gameObject()->SetActive(true);
    Engine::Debug::Log("[PhotoCollectionUI] Show", this);
}

void PhotoCollectionUI::LoadDataAndUpdateRedPoints() {
    ++m_reloadCount;
    Engine::Debug::Log("[PhotoCollectionUI] LoadDataAndUpdateRedPoints", this);
}

void PhotoCollectionUI::Reflect(Engine::TypeBuilder<PhotoCollectionUI>&) {}

namespace {
const Engine::RegisterComponent<PhotoCollectionUI> kPhotoCollectionUIComponent;
}  // namespace

}  // namespace Tarn::UI
