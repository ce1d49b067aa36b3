/*
 * Hands a page's photos to its slots by position and switches the description text of an
 * easter-egg page on or off.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollection_Page.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::PhotoCollection_Page> kPhotoCollection_PageComponent;
const Engine::RegisterComponent<Tarn::UI::EasterEgg_DescPage> kEasterEgg_DescPageComponent;
}  // namespace

namespace Tarn::UI {

void PhotoCollection_Page::Init() {
    for (const auto& ref : m_slots)
        if (PhotoCollection_Photo* slot = ref.get()) slot->Init();
}

// With 4 slots and 3 photos, slots 0 to 2 get photos and slot 3 gets only the type, which also
// clears what an earlier page left there. Photos beyond the last slot are not shown, and a missing
// slot does not shift the others.
void PhotoCollection_Page::SetPhotos(const std::vector<PhotoPtr>& photos, PhotographySystem::PhotoType type) {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        PhotoCollection_Photo* slot = m_slots[i].get();
        if (!slot) continue;
        if (i < photos.size())
            slot->SetPhoto(photos[i]);
        else
            slot->SetPhoto(type);
    }
}

void PhotoCollection_Page::Reflect(Engine::TypeBuilder<PhotoCollection_Page>& t) {
    t.Base<Controllers::BookPage>();
    t.Field("m_slots", &PhotoCollection_Page::m_slots);
}

// Toggles the text's own object, so the page and its slots stay as they are.
void EasterEgg_DescPage::IsActiveContent(bool active) {
    if (Engine::Text* text = Content.get()) text->gameObject()->SetActive(active);
}

void EasterEgg_DescPage::Reflect(Engine::TypeBuilder<EasterEgg_DescPage>& t) {
    // Names the base so that its reflected m_slots field is included here as well.
    t.Base<PhotoCollection_Page>();
    t.Field("Content", &EasterEgg_DescPage::Content);
}

}  // namespace Tarn::UI
