/*
 * Builds and tracks a row of page-number buttons, with m_numbers and m_keys both indexed by paper
 * number. The Add methods go through CreateOrGetPageNumber, which reuses a paper's button or makes
 * one from the template, and then fill in its look and click listener. SwitchPageNumber reports
 * the paper being left and moves the mark to the new one. RemovePageNumber only hides buttons, so
 * a later Add brings the same objects back.
 */
#include "game/Controller/Book/BookPageNumberGroup.h"

#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookPageNumberGroup> kBookPageNumberGroupComponent;
}  // namespace

namespace Tarn::Controllers {

void BookPageNumberGroup::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void BookPageNumberGroup::SwitchPageNumber(int paperNumber) {
    // Also when the same paper comes again: its red point is read as seen.
    if (CurrentPageNumber >= 0) ResetRedPointEvent.Invoke(CurrentPageNumber);
    // Changed after the event, so a listener reading CurrentPageNumber still sees the old paper.
    // Going from 2 to 3 raises the event with 2, then marks button 3 and unmarks the others.
    CurrentPageNumber = paperNumber;
    for (auto& [paper, button] : m_numbers)
        if (BookPageNumber* b = button.get()) b->SetIsCurrent(paper == paperNumber);
}

// Also null when the entry exists but its button has been destroyed; CreateOrGetPageNumber then
// makes a new one and replaces the entry.
BookPageNumber* BookPageNumberGroup::Get(int paperNumber) const {
    auto it = m_numbers.find(paperNumber);
    return it == m_numbers.end() ? nullptr : it->second.get();
}

BookPageNumber* BookPageNumberGroup::CreateOrGetPageNumber(const BookPageNumberData& data) {
    BookPageNumber* button = Get(data.PaperNumber);
    if (!button) {
        BookPageNumber* prefab = m_prefab.get();
        if (!prefab) {
            Engine::Debug::LogError("[BookPageNumberGroup] no button template");
            return nullptr;
        }
        button = Engine::Instantiate(prefab, transform());
        if (!button) return nullptr;
        button->gameObject()->SetLayer(gameObject()->layer());
        button->gameObject()->SetName(Engine::Format("PageNumber{0}", data.PaperNumber));
        button->SetIsCurrent(false);
        m_numbers[data.PaperNumber] = button;
    }
    // Needed for a reused button that RemovePageNumber has hidden.
    button->gameObject()->SetActive(true);
    // try_emplace leaves an existing key alone: a paper first added with key A keeps A when it is
    // added again with key B.
    m_keys.try_emplace(data.PaperNumber, data.Key);
    return button;
}

BookPageNumber* BookPageNumberGroup::AddPageTextNumber(const BookPageNumberData& data,
                                                       Engine::Callback<int> goTo) {
    BookPageNumber* button = CreateOrGetPageNumber(data);
    if (!button) return nullptr;
    // Papers count from 1 and have two pages each, so paper 3 is labelled 3 but turns to page 2 *
    // 3 - 1 = 5.
    button->PageNumber = GetPageNumber(data.PaperNumber);
    button->SetText(Engine::Format("{0}", data.PaperNumber));
    button->GoToPageEvent.Add(std::move(goTo));
    return button;
}

BookPageNumber* BookPageNumberGroup::AddPageImageNumber(const BookPageNumberData& data,
                                                        Engine::Callback<int> goTo) {
    BookPageNumber* button = CreateOrGetPageNumber(data);
    if (!button) return nullptr;
    button->PageNumber = GetPageNumber(data.PaperNumber);
    button->SetImage(data.SpriteCurrent, data.SpriteNotCurrent);
    button->SetChangeValue(0);
    button->GoToPageEvent.Add(std::move(goTo));
    return button;
}

std::string BookPageNumberGroup::GetTargetKey(int paperNumber) const {
    auto it = m_keys.find(paperNumber);
    return it == m_keys.end() ? std::string() : it->second;
}

// With papers 1 to 5, passing 3 hides 3, 4 and 5. Their entries and keys stay, so GetTargetKey
// still answers for them.
void BookPageNumberGroup::RemovePageNumber(int paperNumber) {
    for (auto& [paper, button] : m_numbers)
        if (paper >= paperNumber)
            if (BookPageNumber* b = button.get()) {
                b->SetIsCurrent(false);
                b->gameObject()->SetActive(false);
            }
}

void BookPageNumberGroup::Reflect(Engine::TypeBuilder<BookPageNumberGroup>& t) {
    t.Field("m_prefab", &BookPageNumberGroup::m_prefab);
}

}  // namespace Tarn::Controllers
