#pragma once
// One page side of a photo album: its photo slots in display order. The easter-egg album's
// description page is one too, with its text shown once the group has enough photos.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Controller/Book/BookPage.h"
#include "game/Photo/PhotoType.h"

namespace Engine {
class Text;
}
namespace Tarn::PhotographySystem {
class Photo;
}

namespace Tarn::UI {

class PhotoCollection_Photo;

class PhotoCollection_Page : public Controllers::BookPage {
public:
    using PhotoPtr = std::shared_ptr<PhotographySystem::Photo>;

    std::vector<Engine::Ref<PhotoCollection_Photo>> m_slots;

    const std::vector<Engine::Ref<PhotoCollection_Photo>>& Slots() const { return m_slots; }
    int SlotCount() const { return static_cast<int>(m_slots.size()); }

    void Init();
    // Slot i shows photo i; the slots left over are emptied, the photos left over not shown.
    void SetPhotos(const std::vector<PhotoPtr>& photos, PhotographySystem::PhotoType type);

    static void Reflect(Engine::TypeBuilder<PhotoCollection_Page>& t);
};

class EasterEgg_DescPage : public PhotoCollection_Page {
public:
    Engine::Ref<Engine::Text> Content;

    void IsActiveContent(bool active);

    static void Reflect(Engine::TypeBuilder<EasterEgg_DescPage>& t);
};

}  // namespace Tarn::UI
