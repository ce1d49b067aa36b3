/*
 * Keeps the stored numbers apart from the label that shows them. New values stay invisible until
 * UpdateText runs, which picks the bare count or the coloured pair by m_displayType. The two
 * animation methods just await their triggers and leave the numbers alone.
 */
#include "game/UI/Photography/PhotoCountUIHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"

namespace Tarn::UI::Photography {

void PhotoCountUIHandler::UpdateCountAndCapacity(int count, int capacity) {
    m_count = count;
    m_capacity = capacity;
}

void PhotoCountUIHandler::UpdateText() {
    if (m_displayType == DisplayType::Capacity)
        UpdateCapacityText();
    else
        UpdateCountText();
}

void PhotoCountUIHandler::UpdateCountText() {
    // The colour is left as it is here; the ranges matter only in Capacity mode.
    if (Engine::Text* label = countText.get()) label->SetText(Engine::Format("{0}", m_count));
}

void PhotoCountUIHandler::UpdateCapacityText() {
    Engine::Text* label = countText.get();
    if (!label) return;
    // The first range that holds the count wins, so list order settles overlaps. With ranges 0 to
    // 7 and 8 to 10, a count of 8 takes the second colour. If none matches, the label keeps its
    // present colour.
    for (const CapacityColorSetting& setting : m_capacityColorSettings) {
        if (!setting.Holds(m_count)) continue;
        label->SetColor(setting.color);
        break;
    }
    // Written even when no range matched; 3 of 10 reads "3/10".
    label->SetText(Engine::Format("{0}/{1}", m_count, m_capacity));
}

Engine::Task<void> PhotoCountUIHandler::PlayAdd() {
    co_await addAnim.PlayAwait();
}

Engine::Task<void> PhotoCountUIHandler::PlayFull() {
    co_await fullAnim.PlayAwait();
}

void PhotoCountUIHandler::Reflect(Engine::TypeBuilder<PhotoCountUIHandler>& t) {
    t.Field("m_displayType", &PhotoCountUIHandler::m_displayType);
    t.Field("addAnim", &PhotoCountUIHandler::addAnim);
    t.Field("fullAnim", &PhotoCountUIHandler::fullAnim);
    t.Field("countText", &PhotoCountUIHandler::countText);
    t.Field("m_capacityColorSettings", &PhotoCountUIHandler::m_capacityColorSettings);
    // The add and full animations refresh the label at the moment the new number shows.
    t.Method("UpdateText", &PhotoCountUIHandler::UpdateText);
}

namespace {
const Engine::RegisterComponent<PhotoCountUIHandler> kPhotoCountUIHandlerComponent;
}  // namespace

}  // namespace Tarn::UI::Photography
