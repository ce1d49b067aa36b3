#pragma once
// The landscape album: the player's own photos four to a page, as many spreads as they need
// (at least one), with a numbered button per spread.
#include <string>

#include "game/UI/Common/PhotoCollection/PhotoBookControllerBase.h"

namespace Tarn::UI {

class LandscapeBookController : public PhotoBookControllerBase {
public:
    static constexpr int NUM_PHOTO_PRE_PAGE = 4;
    static constexpr int NUM_PAGE_PRE_PAPER = 2;
    static constexpr int MIN_NUM_PAPER = 2;

    Engine::Ref<PhotoCollection_Page> m_prefabLeftPage;
    Engine::Ref<PhotoCollection_Page> m_prefabRightPage;

    LandscapeBookController() { PhotoType = PhotographySystem::PhotoType::Landscape; }

    // Papers for a number of photos: the last page's index over two, plus two.
    static int PaperCount(int photoCount);
    static std::string GetCurrentGroupString(int number);

    void Init() override;
    void LoadData() override;
    std::pair<int, int> GetPhotoNumber() override;
    void CreatePaper() override;
    void ClickPageNumberGotoPage(int pageNumber);

    static void Reflect(Engine::TypeBuilder<LandscapeBookController>& t);

private:
    PhotoCollection_Page* ReuseOrMake(Engine::Ref<Engine::GameObject>& side, PhotoCollection_Page* prefab,
                                      int paper, const char* suffix);
};

}  // namespace Tarn::UI
