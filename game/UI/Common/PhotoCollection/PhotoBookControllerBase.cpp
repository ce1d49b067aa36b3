/*
 * Builds and tracks album pages, hands them their photos and fills their slots with textures. A
 * derived album sets the list through RefreshData, makes pages with MakePage and fills them with
 * SetPagePhotos; LoadCurrentPhotos then walks the slots and gets each picture through GetTexture.
 * Loading runs in coroutines, so a page, a slot or the album itself may be gone after a wait, and
 * the code reaches them again through Engine::Ref.
 */
#include "game/UI/Common/PhotoCollection/PhotoBookControllerBase.h"

#include <exception>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Texture2D.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Photo/Photo.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Page.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Photo.h"

namespace Tarn::UI {

// A function-local static, built on first use and shared by all album objects; entries are found
// by the photo's key.
std::map<std::string, PhotoBookControllerBase::TexturePtr>& PhotoBookControllerBase::TextureCache() {
    static std::map<std::string, TexturePtr> cache;
    return cache;
}

// The page-number buttons are switched separately from the book root, and either may be missing.
void PhotoBookControllerBase::SetActive(bool active) {
    if (Engine::GameObject* root = m_rootBook.get()) root->SetActive(active);
    if (Controllers::BookPageNumberGroup* group = PageNumber()) group->SetActive(active);
}

void PhotoBookControllerBase::RefreshData(const std::vector<PhotoPtr>& photos) {
    m_photos = photos;
}

std::vector<PhotoCollection_Page*> PhotoBookControllerBase::Pages() const {
    std::vector<PhotoCollection_Page*> pages;
    for (const auto& ref : m_pages)
        if (PhotoCollection_Page* p = ref.get()) pages.push_back(p);
    return pages;
}

void PhotoBookControllerBase::AddPage(PhotoCollection_Page* page) {
    if (!page) return;
    page->Init();
    m_pages.emplace_back(page);
}

// Null is accepted, so callers can pass the empty side of a paper. The page leaves m_pages before
// its object is destroyed, so later walks over the list do not meet it.
void PhotoBookControllerBase::RemovePage(Engine::GameObject* pageObject) {
    if (!pageObject) return;
    if (PhotoCollection_Page* page = pageObject->GetComponent<PhotoCollection_Page>())
        std::erase_if(m_pages,
                      [page](const Engine::Ref<PhotoCollection_Page>& p) { return p.get() == page; });
    // Inactive at once, so nothing looking for slots this frame finds it.
    pageObject->SetActive(false);
    Engine::Object::Destroy(pageObject);
}

// Returns null when the template or the root is missing, or when instantiation fails, and callers
// must allow for that. The name, layer and group are set before AddPage, so they are in place when
// the page's Init runs.
PhotoCollection_Page* PhotoBookControllerBase::MakePage(PhotoCollection_Page* prefab, const std::string& name,
                                                        const std::string& group) {
    Engine::GameObject* root = m_rootBook.get();
    if (!prefab || !root) {
        Engine::Debug::LogError(
            Engine::Format("[PhotoBook] {0}: no page template or root for {1}", gameObject()->name(), name));
        return nullptr;
    }
    PhotoCollection_Page* page = Engine::Instantiate(prefab, root->transform());
    if (!page) return nullptr;
    page->transform()->SetAsFirstSibling();
    page->gameObject()->SetName(name);
    page->gameObject()->SetLayer(root->layer());
    page->gameObject()->SetActive(true);
    page->PageGroup = group;
    AddPage(page);
    return page;
}

void PhotoBookControllerBase::SetPagePhotos(PhotoCollection_Page* page, const std::vector<PhotoPtr>& photos,
                                            PhotographySystem::PhotoType type) {
    if (page) page->SetPhotos(photos, type);
}

// With ten photos and four slots a page, successive calls move the index 0, 4, 8, 10, and the
// third page gets only two photos.
void PhotoBookControllerBase::SetPagePhotos(PhotoCollection_Page* page, const std::vector<PhotoPtr>& photos,
                                            PhotographySystem::PhotoType type, size_t& index) {
    if (!page) return;
    if (index >= photos.size()) {
        // An empty list is still passed on, so a reused page does not keep the photos of its
        // previous build.
        page->SetPhotos({}, type);
        return;
    }
    const size_t count = std::min(static_cast<size_t>(page->SlotCount()), photos.size() - index);
    std::vector<PhotoPtr> part(photos.begin() + static_cast<std::ptrdiff_t>(index),
                               photos.begin() + static_cast<std::ptrdiff_t>(index + count));
    page->SetPhotos(part, type);
    index += count;
}

// Waits for each slot before starting the next, so one call loads one picture at a time. The album
// is checked before each slot, and the walk ends once it has been destroyed.
Engine::Task<void> PhotoBookControllerBase::LoadCurrentPhotos(bool isTween) {
    Engine::Ref<PhotoBookControllerBase> self(this);
    // The page list may change while a texture loads (a delete, a rebuild): walk a copy.
    std::vector<Engine::Ref<PhotoCollection_Photo>> slots;
    for (const auto& ref : m_pages)
        if (PhotoCollection_Page* page = ref.get())
            for (const auto& slot : page->Slots()) slots.push_back(slot);
    for (const auto& slot : slots) {
        if (!self) co_return;
        co_await LoadPhoto(slot, isTween);
    }
}

// The raw pointer `s` is used only before the wait. Afterwards the slot is looked up again, since
// it may have been destroyed or given another photo while the picture loaded.
Engine::Task<void> PhotoBookControllerBase::LoadPhoto(Engine::Ref<PhotoCollection_Photo> slot, bool isTween) {
    PhotoCollection_Photo* s = slot.get();
    if (!s) co_return;
    PhotoPtr photo = s->Photo();
    if (!photo || !photo->IsExist()) co_return;
    TexturePtr texture = co_await GetTexture(photo);
    if (!texture) co_return;
    // The slot checks that it still waits for this photo.
    if (PhotoCollection_Photo* live = slot.get(); live && live->Photo() == photo)
        live->SetPhoto(texture, isTween);
}

// The photo is taken by value, so the coroutine keeps it alive while it is suspended. A cached
// texture is returned without loading unless the photo is dirty. A failed load leaves no cache
// entry and the dirty flag untouched, so the next call tries again.
Engine::Task<PhotoBookControllerBase::TexturePtr> PhotoBookControllerBase::GetTexture(PhotoPtr photo) {
    if (!photo) co_return nullptr;
    const std::string key = photo->key();
    auto& cache = TextureCache();
    if (auto it = cache.find(key); it != cache.end()) {
        if (!photo->IsDirty()) co_return it->second;
        // Retaken: the old picture goes.
        if (it->second) Engine::Object::Destroy(it->second.get());
        cache.erase(it);
    }
    TexturePtr texture;
    try {
        texture = co_await photo->Load();
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(Engine::Format("[PhotoBook] {0}: {1}", key, e.what()));
        co_return nullptr;
    }
    if (!texture) {
        Engine::Debug::LogWarning(Engine::Format("[PhotoBook] {0}: the picture cannot be read", key));
        co_return nullptr;
    }
    TextureCache()[key] = texture;
    // Cleared only once the new texture is stored; cleared earlier, a failed load would lose the
    // mark that the photo was retaken.
    photo->SetIsDirty(false);
    co_return texture;
}

// The texture object is destroyed as well as forgotten, so nothing should go on showing it after
// this call.
void PhotoBookControllerBase::RemoveTexture(const PhotoPtr& photo) {
    if (!photo) return;
    auto& cache = TextureCache();
    auto it = cache.find(photo->key());
    if (it == cache.end()) return;
    if (it->second) Engine::Object::Destroy(it->second.get());
    cache.erase(it);
}

void PhotoBookControllerBase::PrefetchPhotos() const {
    // A dirty photo counts as not cached, because GetTexture would discard its old texture anyway.
    // IsExist is tested last, so it is asked only for photos that need reading.
    for (const PhotoPtr& photo : m_photos)
        if (photo && (photo->IsDirty() || !IsCached(photo->key())) && photo->IsExist()) photo->Prefetch();
}

bool PhotoBookControllerBase::IsCached(const std::string& key) {
    return TextureCache().contains(key);
}

size_t PhotoBookControllerBase::CachedCount() {
    return TextureCache().size();
}

void PhotoBookControllerBase::ClearTextureCache() {
    for (auto& [key, texture] : TextureCache())
        if (texture) Engine::Object::Destroy(texture.get());
    TextureCache().clear();
}

// Walks the papers and not m_pages, whose order is that in which pages were made. Two landscape
// pages could read "Paper_00_Left[PPL-] Paper_01_Right[----]".
std::string PhotoBookControllerBase::DescribePages() const {
    std::string out;
    for (const Engine::PageCurlPaper& paper : m_papers)
        for (const auto& side : {paper.Front, paper.Back}) {
            Engine::GameObject* go = side.get();
            PhotoCollection_Page* page = go ? go->GetComponent<PhotoCollection_Page>() : nullptr;
            if (!page) continue;
            if (!out.empty()) out += ' ';
            out += go->name() + '[';
            for (const auto& ref : page->Slots()) {
                PhotoCollection_Photo* slot = ref.get();
                const PhotoState state = slot ? slot->GetState() : PhotoState::Unknown;
                out += state == PhotoState::Photo ? 'P' : state == PhotoState::Loading ? 'L' : '-';
            }
            out += ']';
        }
    return out;
}

// Slots without a photo are skipped, since the reset takes its type from the photo.
void PhotoBookControllerBase::ResetDeleteButtons() {
    for (const auto& ref : m_pages)
        if (PhotoCollection_Page* page = ref.get())
            for (const auto& slotRef : page->Slots())
                if (PhotoCollection_Photo* slot = slotRef.get(); slot && slot->Photo())
                    slot->ResetDeleteButton(slot->Photo()->Type);
}

void PhotoBookControllerBase::Reflect(Engine::TypeBuilder<PhotoBookControllerBase>& t) {
    t.Base<Controllers::BookController_NoCover>();
    t.Field("m_rootBook", &PhotoBookControllerBase::m_rootBook);
}

}  // namespace Tarn::UI
