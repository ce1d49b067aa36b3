/*
 * Common ground of the move-box games: it builds a d-pad selector over the boxes still there and
 * passes gamepad input on to it. A game's own Setup calls InitDPadController; from then until the
 * selector is reset, the input methods reach it, and at other times they do nothing.
 */
#include "game/Puzzles/ToyBox/MoveBoxGame.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/ToyBox/MovableBox.h"

namespace Tarn::Puzzles::ToyBox {

std::vector<MovableBox*> MoveBoxGame::Boxes() const {
    std::vector<MovableBox*> out;
    for (const auto& ref : m_boxs)
        if (MovableBox* box = ref.get()) out.push_back(box);
    return out;
}

bool MoveBoxGame::InitDPadController(Inputs::SelectMode mode) {
    // Dropped before the check for boxes, so a failed set-up leaves no selector from an earlier
    // run.
    m_dpadSelector.reset();
    const std::vector<MovableBox*> boxes = Boxes();
    if (boxes.empty()) {
        Engine::Debug::LogError("[MoveBoxGame] no boxes to select: m_boxs is empty", this);
        return false;
    }
    // Boxes() has left out dead references, so the default is the first box still there, not
    // necessarily the first entry of m_boxs.
    std::vector<Inputs::ITarnSelectable*> targets(boxes.begin(), boxes.end());
    m_dpadSelector = std::make_unique<Inputs::TarnDpadTriggerableSelect>(this, targets, boxes.front());
    m_dpadSelector->SetSelectMode(mode);
    m_dpadSelector->MoveToDefault();
    for (MovableBox* box : boxes) box->DpadMoveDuration = DpadMoveDuration;
    // Covers the case where MoveToDefault selected nothing.
    if (!m_dpadSelector->selecting) m_dpadSelector->selecting = boxes.front();
    if (auto* selected = dynamic_cast<MovableBox*>(m_dpadSelector->selecting)) selected->SetSelected(true);
    return true;
}

void MoveBoxGame::HandleBoxDragEnd() {
    OnBoxDragEnd.Invoke();
    if (m_dpadSelector) m_dpadSelector->OnTriggerRelease();
}

void MoveBoxGame::EndGame() {
    for (MovableBox* box : Boxes()) box->Lock();
    // The host is told while the selector still exists; it goes only after the listeners return.
    OnGameOver.Invoke();
    m_dpadSelector.reset();
}

void MoveBoxGame::OnDPad(Engine::Vector2 vec) {
    if (m_dpadSelector) m_dpadSelector->OnDPad(vec);
}

void MoveBoxGame::OnTrigger() {
    if (m_dpadSelector) m_dpadSelector->OnTrigger();
}

void MoveBoxGame::OnTriggerRelease() {
    if (m_dpadSelector) m_dpadSelector->OnTriggerRelease();
}

void MoveBoxGame::OnPend() {
    if (m_dpadSelector) m_dpadSelector->Reset();
}

void MoveBoxGame::Reflect(Engine::TypeBuilder<MoveBoxGame>& t) {
    t.Field("DpadMoveDuration", &MoveBoxGame::DpadMoveDuration);
    t.Field("m_boxs", &MoveBoxGame::m_boxs);
}

}  // namespace Tarn::Puzzles::ToyBox
