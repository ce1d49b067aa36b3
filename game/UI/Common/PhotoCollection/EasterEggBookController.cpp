#include "game/UI/Common/PhotoCollection/EasterEggBookController.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Controller/Book/BookPageNumberGroup.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoManager.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/PhotoCollection/EasterEgg_PageNumber.h"
#include "game/UI/Common/PhotoCollection/PhotoCollection_Page.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::EasterEggBookController> kEasterEggBookControllerComponent;
}  // namespace

namespace Tarn::UI {

using Common::DeviceCacher;

void EasterEgg_PageData::Reflect(Engine::TypeBuilder<EasterEgg_PageData>& t) {
    t.Field("Group", &EasterEgg_PageData::Group);
    t.Field("PhotoPage", &EasterEgg_PageData::PhotoPage);
    t.Field("DescPage", &EasterEgg_PageData::DescPage);
}

void EasterEggBookController::Init() {
    PhotoBookControllerBase::Init();
    m_pages.clear();
    for (const EasterEgg_PageData& data : m_pageDatas) m_pages.emplace(data.Group, data);
    m_redPoints.clear();
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (PhotoSetting* setting = branch ? branch->Photo.get() : nullptr)
        for (const std::string& group : setting->AllGroups()) m_redPoints[group] = 0;
    if (Controllers::BookPageNumberGroup* group = PageNumber()) {
        auto reset = Engine::Callback<int>::Bind<&EasterEggBookController::RecordAndUpdateRedPoint>(this);
        group->ResetRedPointEvent.Remove(reset);
        group->ResetRedPointEvent.Add(reset);
    }
    m_papers = Papers();
    for (const Engine::PageCurlPaper& paper : m_papers) {
        RemovePage(paper.Front.get());
        RemovePage(paper.Back.get());
    }
    m_papers.clear();
    SetPapers({});
    SetActive(false);
}

void EasterEggBookController::LoadData() {
    RefreshData(DeviceCacher::GetAllExistEasterEggs());
    m_groups.clear();
    PhotoManager* catalogue = PhotoManager::I();
    for (const PhotoPtr& photo : m_photos) {
        if (!photo) continue;
        // The album trusts the catalogue and its own page data; a photo either does not cover
        // is left out rather than breaking the whole album.
        const std::string* group = catalogue->GetGroup(photo->key());
        if (!group) {
            Engine::Debug::LogWarning(
                Engine::Format("[EasterEggBook] {0}: in no catalogue group, left out", photo->key()));
            continue;
        }
        if (!m_pages.contains(*group) || !catalogue->GetIcons(*group)) {
            Engine::Debug::LogWarning(Engine::Format(
                "[EasterEggBook] {0}: group \"{1}\" has no pages or icons, left out", photo->key(), *group));
            continue;
        }
        auto it =
            std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return g.first == *group; });
        if (it == m_groups.end())
            m_groups.emplace_back(*group, std::vector<PhotoPtr>{photo});
        else
            it->second.push_back(photo);
    }
}

std::pair<int, int> EasterEggBookController::GetPhotoNumber() {
    return {DeviceCacher::GetEasterEggCount(), DeviceCacher::GetEasterEggCapacity()};
}

const std::vector<EasterEggBookController::PhotoPtr>* EasterEggBookController::PhotosOf(
    const std::string& group) const {
    for (const Group& g : m_groups)
        if (g.first == group) return &g.second;
    return nullptr;
}

template <class T>
T* EasterEggBookController::PageFor(std::map<std::string, Engine::Ref<T>>& made, const std::string& group,
                                    T* prefab, const char* suffix) {
    if (auto it = made.find(group); it != made.end())
        if (T* page = it->second.get()) return page;
    T* page = static_cast<T*>(MakePage(prefab, "Paper_" + group + suffix, group));
    if (page) made[group] = Engine::Ref<T>(page);
    return page;
}

void EasterEggBookController::CreatePaper() {
    m_papers.clear();
    m_papers.emplace_back();
    int noted = -1;
    for (const auto& [group, photos] : m_groups) {
        const EasterEgg_PageData& data = m_pages.at(group);
        PhotoCollection_Page* photoPage = PageFor(m_photoPages, group, data.PhotoPage.get(), "_Left");
        if (photoPage) {
            m_papers.back().Back = Engine::Ref<Engine::GameObject>(photoPage->gameObject());
            SetPagePhotos(photoPage, photos, PhotoType);
            if (group == CurrentGroup) noted = photoPage->PageNumber;
        }
        m_papers.emplace_back();
        if (EasterEgg_DescPage* desc = PageFor(m_descPages, group, data.DescPage.get(), "_Right")) {
            desc->IsActiveContent(photos.size() > 2);
            m_papers.back().Front = Engine::Ref<Engine::GameObject>(desc->gameObject());
        }
    }
    SetPapers(m_papers);
    GotoPage(noted >= 0 ? noted : 0, false, {});
    CreatePageNumber();
    UpdateRedPoints();
    CalculationCompletedPage();
}

void EasterEggBookController::CreatePageNumber() {
    Controllers::BookPageNumberGroup* numbers = PageNumber();
    if (!numbers) return;
    const auto goTo = Engine::Callback<int>::Bind<&EasterEggBookController::ClickGroupPageNumber>(this);
    int k = 1;
    for (const auto& [group, photos] : m_groups) {
        Controllers::BookPageNumberData data(group, k);
        if (const PhotoManager::IconList* icons = PhotoManager::I()->GetIcons(group)) data.SetSprites(*icons);
        if (Controllers::BookPageNumber* existing = numbers->Get(k)) existing->GoToPageEvent.Remove(goTo);
        Controllers::BookPageNumber* button = numbers->AddPageImageNumber(data, goTo);
        m_buttonGroups[k] = group;
        if (auto* egg = dynamic_cast<EasterEgg_PageNumber*>(button)) egg->Init(group);
        ++k;
    }
}

void EasterEggBookController::ClickGroupPageNumber(int pageNumber) {
    if (auto it = m_buttonGroups.find(GetPaperNumber(pageNumber)); it != m_buttonGroups.end())
        CurrentGroup = it->second;
    ClickGotoPage(pageNumber);
}

void EasterEggBookController::UpdateRedPoints() {
    int sum = 0;
    for (const auto& [group, photos] : m_groups) {
        const int recorded = m_redPoints.try_emplace(group, 0).first->second;
        const int difference = static_cast<int>(photos.size()) - recorded;
        Utilities::DomainEvents::Raise(
            std::make_shared<PhotoUpdateEvent>(PhotoUpdateType::EasterEgg_PageNumber, group, difference));
        sum += difference;
    }
    Utilities::DomainEvents::Raise(
        std::make_shared<PhotoUpdateEvent>(PhotoUpdateType::EasterEgg_Tab, "", sum));
    Utilities::DomainEvents::Raise(
        std::make_shared<PhotoUpdateEvent>(PhotoUpdateType::EasterEgg_Icon, "", sum));
    Engine::Debug::Log(Engine::Format("[EasterEggBook] red points: {0}", sum));
}

void EasterEggBookController::CalculationCompletedPage() {
    const auto full =
        std::count_if(m_groups.begin(), m_groups.end(), [](const Group& g) { return g.second.size() > 2; });
    if (static_cast<size_t>(full) == m_pageDatas.size()) Engine::Debug::Log("Collected all the photos");
}

void EasterEggBookController::RecordRedPoints() {
    for (const auto& [group, photos] : m_groups) m_redPoints[group] = static_cast<int>(photos.size());
}

void EasterEggBookController::RecordAndUpdateCurrentRedPoint() {
    Controllers::BookPageNumberGroup* numbers = PageNumber();
    if (numbers && numbers->CurrentPageNumber >= 0) RecordAndUpdateRedPoint(numbers->CurrentPageNumber);
}

void EasterEggBookController::RecordAndUpdateRedPoint(int paperNumber) {
    Controllers::BookPageNumberGroup* numbers = PageNumber();
    const std::string group = numbers ? numbers->GetTargetKey(paperNumber) : std::string();
    if (const std::vector<PhotoPtr>* photos = group.empty() ? nullptr : PhotosOf(group))
        m_redPoints[group] = static_cast<int>(photos->size());
    UpdateRedPoints();
}

int EasterEggBookController::RecordedRedPoint(const std::string& group) const {
    auto it = m_redPoints.find(group);
    return it == m_redPoints.end() ? -1 : it->second;
}

void EasterEggBookController::Reflect(Engine::TypeBuilder<EasterEggBookController>& t) {
    t.Base<PhotoBookControllerBase>();
    t.Field("m_pageDatas", &EasterEggBookController::m_pageDatas);
}

}  // namespace Tarn::UI
