#pragma once
// One envelope of a letter: it shakes on arrival, turns over on the first tap (front turns away,
// back turns in) and gives its pieces one tap at a time: a page revealed in place, or an item for
// the backpack. Emptied, it reports EndEvent.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/TweenParamNoDelay.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarn::Puzzles {

enum class EnvelopeState : int32_t {
    Init = 0,
    Shake = 1,
    Front = 2,
    Back = 3,
    Before = 4,
    End = 5,
    Unknown = 6
};

struct EnvelopeItem {
    std::string Item;  // given to the backpack when taken out; may be empty
    Engine::Ref<Engine::CanvasGroup> Before;
    Engine::Ref<Engine::CanvasGroup> After;  // may be absent

    static void Reflect(Engine::TypeBuilder<EnvelopeItem>& t);
};

class LetterEnvelope : public Engine::MonoBehaviour {
public:
    static constexpr float kShakeTime = 0.3f;

    Engine::Ref<Engine::CanvasGroup> m_front;
    Engine::Ref<Engine::CanvasGroup> m_back;
    std::vector<EnvelopeItem> m_items;

    // true: taps are taken; false: they are not (a turn, or emptied).
    Engine::ListenerList<bool> TriggerEvent;
    Engine::ListenerList<> EndEvent;

    EnvelopeState GetEnvelopeState() const { return m_state; }
    int Pointer() const { return m_pointer; }

    void Init(const Utilities::TweenParamNoDelay& flip, const Utilities::TweenParamNoDelay& fade);
    void SwitchState(EnvelopeState state);
    void TriggerNextStep();
    // Fades the back out over `time`, or over the fade time when it is not positive.
    void OnEnd(float time = 0);

    static void Reflect(Engine::TypeBuilder<LetterEnvelope>& t);

private:
    void TakeOut(int index);
    static void GiveItem(const std::string& key);

    EnvelopeState m_state = EnvelopeState::Unknown;
    Utilities::TweenParamNoDelay m_paramFlip;
    Utilities::TweenParamNoDelay m_paramFade;
    int m_pointer = 0;
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::EnvelopeState> {
    using enum Tarn::Puzzles::EnvelopeState;
    static constexpr EnumEntry<Tarn::Puzzles::EnvelopeState> entries[] = {
        {"Init", Init},     {"Shake", Shake}, {"Front", Front},    {"Back", Back},
        {"Before", Before}, {"End", End},     {"Unknown", Unknown}};
};
}  // namespace Engine
