/*
 * Wraps a selector built over a fixed list of slots, starting at the first slot or at none when
 * the list is empty. A changed set of slots needs a new handler.
 */
#include "game/UI/Common/PhotoCollection/PhotoCollection_DPadHandler.h"

#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"

namespace Tarn::UI {

PhotoCollection_DPadHandler::PhotoCollection_DPadHandler(
    Engine::MonoBehaviour* owner, const std::vector<Inputs::ITarnSelectable*>& selectables)
    : m_selectPhotos(std::make_unique<Inputs::TarnDPadSelect>(
          owner, selectables, selectables.empty() ? nullptr : selectables[0])) {}

PhotoCollection_DPadHandler::~PhotoCollection_DPadHandler() {
    Dispose();
}

void PhotoCollection_DPadHandler::OnDPad(float x, float y) {
    Inputs::TarnDPadSelect* selector = m_selectPhotos.get();
    if (!selector) return;
    // A null or unchanged result means there is no other slot that way. A push of (1, 0) then does
    // nothing, while (0, 1) returns to the default.
    Inputs::ITarnSelectable* next = selector->GetNeareastByDistanceMethod({x, y});
    if (next && next != selector->selecting)
        selector->OnDPad({x, y});
    else if (y != 0)
        selector->MoveToDefault();
}

void PhotoCollection_DPadHandler::Dispose() {
    if (m_selectPhotos) m_selectPhotos->Dispose();
    m_selectPhotos.reset();
}

Inputs::ITarnSelectable* PhotoCollection_DPadHandler::selecting() const {
    return m_selectPhotos ? m_selectPhotos->selecting : nullptr;
}

}  // namespace Tarn::UI
