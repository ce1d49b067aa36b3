/*
 * Runs one envelope as a state machine: it is turned over, its pieces are taken out one by one,
 * and then it ends. Init resets it, and Shake and Front are entered by callers through
 * SwitchState. From Front a tap passed to TriggerNextStep leads to Back, whose tweens go on to
 * Before by themselves; further taps take out pieces until the last one leads to End. TriggerEvent
 * tells listeners when taps count, and m_pointer holds the next piece.
 */
#include "game/Puzzles/Letter/LetterEnvelope.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/Items/ItemRepository.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<LetterEnvelope> kLetterEnvelopeComponent;

void FadeTo(Engine::CanvasGroup* group, float alpha, const Utilities::TweenParamNoDelay& param,
            std::function<void()> done = nullptr) {
    if (!group) {
        // A missing group counts as a finished fade, so whatever waits on it still goes on.
        if (done) done();
        return;
    }
    Engine::Tween t = Engine::UITweens::DOFade(group, alpha, param.Time).SetEase(param.Curve);
    if (done) t.OnComplete(std::move(done));
}
}  // namespace

void EnvelopeItem::Reflect(Engine::TypeBuilder<EnvelopeItem>& t) {
    t.Field("Item", &EnvelopeItem::Item);
    t.Field("Before", &EnvelopeItem::Before);
    t.Field("After", &EnvelopeItem::After);
}

void LetterEnvelope::Init(const Utilities::TweenParamNoDelay& flip,
                          const Utilities::TweenParamNoDelay& fade) {
    m_paramFlip = flip;
    m_paramFade = fade;
    m_pointer = 0;
    for (EnvelopeItem& item : m_items) {
        // Each piece starts with its Before view opaque and its After view transparent.
        if (Engine::CanvasGroup* before = item.Before.get())
            Utilities::UIHelper::SetAlphaAndCheckActive(before, 1);
        if (Engine::CanvasGroup* after = item.After.get())
            Utilities::UIHelper::SetAlphaAndCheckActive(after, 0);
    }
    SwitchState(EnvelopeState::Init);
}

void LetterEnvelope::SwitchState(EnvelopeState state) {
    // Entering the same state again does nothing, so a repeated End does not raise EndEvent twice.
    if (state == m_state) return;
    // Stored before any event is raised, so listeners already read the new state and may switch on
    // from it.
    m_state = state;
    Engine::Debug::Log(Engine::Format("[Letter] envelope {0}: {1}", gameObject()->name(), state));
    Engine::CanvasGroup* front = m_front.get();
    Engine::CanvasGroup* back = m_back.get();
    switch (state) {
        case EnvelopeState::Init:
            if (front) front->gameObject()->SetActive(true);
            if (back) {
                back->gameObject()->SetActive(false);
                // Edge-on until it is turned in.
                Engine::Transform* t = back->transform();
                // The turn is applied on top of the current rotation: a back lying at 0 goes to
                // -90 degrees, from where the flip brings it to 0.
                t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler({0, -90, 0}));
            }
            break;
        case EnvelopeState::Shake:
            if (front)
                Engine::ShakeTweens::DOShakePosition(front->transform(), kShakeTime, {20, 20, 20}, 20, 90,
                                                     false, true)
                    .SetEase(Engine::Ease::OutQuad);
            break;
        case EnvelopeState::Front:
        case EnvelopeState::Before:
            // Front and Before are the two states in which TriggerNextStep acts, so taps are
            // announced as open here.
            TriggerEvent.Invoke(true);
            break;
        case EnvelopeState::Back: {
            // Taps are closed for the whole turn and open again on Before.
            TriggerEvent.Invoke(false);
            Engine::Ref<LetterEnvelope> self(this);
            // Second half of the flip. The front turns from 0 to 90 degrees and is hidden edge-on,
            // then the back turns from -90 to 0, which looks like one movement. Each half takes
            // the full flip time, so 0.4 s makes 0.8 s in all. Without a back the envelope goes
            // straight to Before.
            auto turnIn = [self] {
                if (!self) return;
                Engine::CanvasGroup* f = self->m_front.get();
                Engine::CanvasGroup* b = self->m_back.get();
                if (f) f->gameObject()->SetActive(false);
                if (!b) {
                    self->SwitchState(EnvelopeState::Before);
                    return;
                }
                b->gameObject()->SetActive(true);
                Engine::TransformTweens::DOLocalRotate(b->transform(), {0, 0, 0}, self->m_paramFlip.Time)
                    .SetEase(self->m_paramFlip.Curve)
                    .OnComplete([self] {
                        if (self) self->SwitchState(EnvelopeState::Before);
                    });
            };
            if (front)
                Engine::TransformTweens::DOLocalRotate(front->transform(), {0, 90, 0}, m_paramFlip.Time)
                    .SetEase(m_paramFlip.Curve)
                    .OnComplete(turnIn);
            else
                turnIn();
            break;
        }
        case EnvelopeState::End:
            TriggerEvent.Invoke(false);
            EndEvent.Invoke();
            break;
        default:
            break;
    }
}

void LetterEnvelope::GiveItem(const std::string& key) {
    // An empty key marks a piece that gives no item.
    if (key.empty()) return;
    if (Items::ItemRepository* items = Items::ItemRepository::I())
        items->AddItem(key, false, Items::ItemDetailType{}, nullptr);
}

void LetterEnvelope::TriggerNextStep() {
    if (m_state == EnvelopeState::Front) {
        SwitchState(EnvelopeState::Back);
        return;
    }
    // Taps in other states, such as during the turn, are ignored.
    if (m_state != EnvelopeState::Before) return;
    // An envelope without pieces stays open with nothing to take.
    if (m_pointer < static_cast<int>(m_items.size())) TakeOut(m_pointer);
}

void LetterEnvelope::TakeOut(int index) {
    EnvelopeItem& piece = m_items[static_cast<size_t>(index)];
    // With three pieces, index 2 is the last and ends the envelope.
    const bool last = index == static_cast<int>(m_items.size()) - 1;
    FadeTo(piece.Before.get(), 0, m_paramFade);
    if (Engine::CanvasGroup* after = piece.After.get()) {
        // Made transparent before it is activated, so that it does not flash up at full strength.
        after->SetAlpha(0);
        after->gameObject()->SetActive(true);
        Engine::Ref<LetterEnvelope> self(this);
        FadeTo(after, 1, m_paramFade, [self, last, index] {
            if (!self) return;
            if (last)
                self->SwitchState(EnvelopeState::End);
            else if (self->m_pointer == index)
                ++self->m_pointer;
        });
        return;
    }
    if (last) {
        // Taps are closed before the item is given, so listeners do not count on another piece
        // while it is added.
        TriggerEvent.Invoke(false);
        GiveItem(piece.Item);
        SwitchState(EnvelopeState::End);
    } else {
        GiveItem(piece.Item);
    }
    // After the last piece the pointer equals the number of pieces, which the range check in
    // TriggerNextStep rejects.
    ++m_pointer;
}

void LetterEnvelope::OnEnd(float time) {
    Engine::CanvasGroup* back = m_back.get();
    if (!back) return;
    // A time of zero or less means the envelope's own fade time. SwitchState does not call this;
    // fading the back out is left to the caller.
    Engine::UITweens::DOFade(back, 0, time > 0 ? time : m_paramFade.Time).SetEase(m_paramFade.Curve);
}

void LetterEnvelope::Reflect(Engine::TypeBuilder<LetterEnvelope>& t) {
    t.Field("m_front", &LetterEnvelope::m_front);
    t.Field("m_back", &LetterEnvelope::m_back);
    t.Field("m_items", &LetterEnvelope::m_items);
}

}  // namespace Tarn::Puzzles
