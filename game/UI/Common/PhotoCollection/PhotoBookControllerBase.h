#pragma once
// What both photo albums share: the page list, the photo list, filling pages with photos, the
// delete buttons, and the photo textures, loaded one slot at a time into one cache for the
// whole run (the preview reads it too). A texture is loaded again only when its photo was
// retaken; a deleted photo drops its own.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PageCurlBook.h"
#include "game/Controller/Book/BookController_NoCover.h"
#include "game/Photo/PhotoType.h"

namespace Engine {
class Texture2D;
}
namespace Tarn::PhotographySystem {
class Photo;
}

namespace Tarn::UI {

class PhotoCollection_Page;
class PhotoCollection_Photo;

class PhotoBookControllerBase : public Controllers::BookController_NoCover {
public:
    using PhotoPtr = std::shared_ptr<PhotographySystem::Photo>;
    using TexturePtr = std::shared_ptr<Engine::Texture2D>;

    Engine::Ref<Engine::GameObject> m_rootBook;

    std::string CurrentGroup;
    PhotographySystem::PhotoType PhotoType = PhotographySystem::PhotoType::Unknown;

    virtual void SetActive(bool active);
    virtual void LoadData() {}
    // (count, capacity).
    virtual std::pair<int, int> GetPhotoNumber() { return {0, 0}; }
    virtual void RefreshData(const std::vector<PhotoPtr>& photos);
    virtual void CreatePaper() {}
    virtual void AddPage(PhotoCollection_Page* page);
    virtual void RemovePage(Engine::GameObject* pageObject);
    virtual void SetPagePhotos(PhotoCollection_Page* page, const std::vector<PhotoPtr>& photos,
                               PhotographySystem::PhotoType type);
    // The next photos from `index` for as many slots as the page has; `index` moves past them.
    virtual void SetPagePhotos(PhotoCollection_Page* page, const std::vector<PhotoPtr>& photos,
                               PhotographySystem::PhotoType type, size_t& index);

    Engine::Task<void> LoadCurrentPhotos(bool isTween);
    Engine::Task<void> LoadPhoto(Engine::Ref<PhotoCollection_Photo> slot, bool isTween);
    // None for a photo whose picture cannot be read.
    static Engine::Task<TexturePtr> GetTexture(PhotoPtr photo);
    static void RemoveTexture(const PhotoPtr& photo);
    // Whether the cache holds a texture for the key.
    static bool IsCached(const std::string& key);
    // Starts reading the album's pictures that are not in the cache off the frame loop, so
    // showing them later costs the frame little.
    void PrefetchPhotos() const;
    static size_t CachedCount();
    // Drops every texture: the end of a run, as a restart of the game sees it.
    static void ClearTextureCache();
    void ResetDeleteButtons();

    // The pages in reading order with their slots: P a photo shown, L one loading, - empty.
    std::string DescribePages() const;
    const std::vector<PhotoPtr>& Photos() const { return m_photos; }
    std::vector<PhotoCollection_Page*> Pages() const;
    const std::vector<Engine::PageCurlPaper>& BuiltPapers() const { return m_papers; }

    static void Reflect(Engine::TypeBuilder<PhotoBookControllerBase>& t);

protected:
    // A page made from a template under the album's root, first among its siblings.
    PhotoCollection_Page* MakePage(PhotoCollection_Page* prefab, const std::string& name,
                                   const std::string& group);

    std::vector<Engine::PageCurlPaper> m_papers;
    std::vector<Engine::Ref<PhotoCollection_Page>> m_pages;
    std::vector<PhotoPtr> m_photos;

private:
    static std::map<std::string, TexturePtr>& TextureCache();
};

}  // namespace Tarn::UI
