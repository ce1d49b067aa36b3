/*
 * Names the fields of a talk for reflection, from the row through its steps down to each step's
 * options and animations.
 */
#include "game/Talk/TalkInfo.h"

namespace Tarn {

void TalkStepAnim::Reflect(Engine::TypeBuilder<TalkStepAnim>& t) {
    t.Field("AnimState", &TalkStepAnim::AnimState);
    t.Field("WaitingTime", &TalkStepAnim::WaitingTime);
}

void TalkOption::Reflect(Engine::TypeBuilder<TalkOption>& t) {
    t.Field("TextKey", &TalkOption::TextKey);
    t.Field("FlagKey", &TalkOption::FlagKey);
    t.Field("IsPlay3DVoice", &TalkOption::IsPlay3DVoice);
}

void TalkStep::Reflect(Engine::TypeBuilder<TalkStep>& t) {
    // Kept as a number, so renumbering TalkType would change the meaning of existing data.
    t.Field("Type", &TalkStep::Type).EnumsAsNumbers();
    t.Field("NPKey", &TalkStep::NPKey);
    t.Field("AnimStart", &TalkStep::AnimStart);
    t.Field("AnimEnd", &TalkStep::AnimEnd);
    t.Field("Options", &TalkStep::Options);
}

void TalkInfo::Reflect(Engine::TypeBuilder<TalkInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("Steps", &TalkInfo::Steps);
}

}  // namespace Tarn
