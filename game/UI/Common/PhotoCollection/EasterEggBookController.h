#pragma once
// The easter-egg album: one spread per photo group (its photos on the left, its description
// on the right), in the order of the groups' first photos in the photo index, with an icon
// button per group and red points counting the photos not yet looked at.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/UI/Common/PhotoCollection/PhotoBookControllerBase.h"

namespace Tarn::UI {

class EasterEgg_DescPage;

class EasterEgg_PageData {
public:
    std::string Group;
    Engine::Ref<PhotoCollection_Page> PhotoPage;
    Engine::Ref<EasterEgg_DescPage> DescPage;

    static void Reflect(Engine::TypeBuilder<EasterEgg_PageData>& t);
};

class EasterEggBookController : public PhotoBookControllerBase {
public:
    using Group = std::pair<std::string, std::vector<PhotoPtr>>;

    std::vector<EasterEgg_PageData> m_pageDatas;

    EasterEggBookController() { PhotoType = PhotographySystem::PhotoType::EasterEgg; }

    void Init() override;
    void LoadData() override;
    std::pair<int, int> GetPhotoNumber() override;
    void CreatePaper() override;
    void CreatePageNumber();
    void UpdateRedPoints();
    void CalculationCompletedPage();
    void RecordRedPoints();
    void RecordAndUpdateCurrentRedPoint();
    void RecordAndUpdateRedPoint(int paperNumber);
    // A group button's click: the group of that spread becomes the current one.
    void ClickGroupPageNumber(int pageNumber);

    // The groups with their existing photos, in spread order.
    const std::vector<Group>& Groups() const { return m_groups; }
    // Photos of the group counted as seen; -1 for a group never recorded.
    int RecordedRedPoint(const std::string& group) const;

    static void Reflect(Engine::TypeBuilder<EasterEggBookController>& t);

private:
    const std::vector<PhotoPtr>* PhotosOf(const std::string& group) const;
    template <class T>
    T* PageFor(std::map<std::string, Engine::Ref<T>>& made, const std::string& group, T* prefab,
               const char* suffix);

    std::map<std::string, EasterEgg_PageData> m_pages;
    std::map<std::string, int> m_redPoints;
    std::vector<Group> m_groups;
    std::map<std::string, Engine::Ref<PhotoCollection_Page>> m_photoPages;
    std::map<std::string, Engine::Ref<EasterEgg_DescPage>> m_descPages;
    // The group each button stood for at the latest build.
    std::map<int, std::string> m_buttonGroups;
};

}  // namespace Tarn::UI
