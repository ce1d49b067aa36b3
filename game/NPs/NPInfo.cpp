/*
 * Describes the point data to reflection and answers lookups in it. GetStep goes through
 * GetChapterInfo, so a step is found only within its chapter's entry. Both return pointers into
 * the row's own vectors, which stay valid only while those vectors are unchanged.
 */
#include "game/NPs/NPInfo.h"

namespace Tarn {

void NPAction::Reflect(Engine::TypeBuilder<NPAction>& t) {
    t.Field("Type", &NPAction::Type);
    t.Field("Value", &NPAction::Value);
}

void NPStep::Reflect(Engine::TypeBuilder<NPStep>& t) {
    t.Field("Action", &NPStep::Action);
    t.Field("OS_End", &NPStep::OS_End);
    t.Field("IsTrigger", &NPStep::IsTrigger);
}

void NPChapterInfo::Reflect(Engine::TypeBuilder<NPChapterInfo>& t) {
    t.Field("Chapter", &NPChapterInfo::Chapter);
    t.Field("OS", &NPChapterInfo::OS);
    t.Field("Actions", &NPChapterInfo::Actions);
}

void NPInfo::Reflect(Engine::TypeBuilder<NPInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("Sound", &NPInfo::Sound);
    t.Field("Cursor", &NPInfo::Cursor);
    t.Field("DisplayMode", &NPInfo::DisplayMode);
    t.Field("Infos", &NPInfo::Infos);
}

const NPChapterInfo* NPInfo::GetChapterInfo(Common::Chapter chapter) const {
    for (const NPChapterInfo& info : Infos)
        if (info.Chapter == chapter) return &info;
    return nullptr;
}

const NPStep* NPInfo::GetStep(Common::Chapter chapter, NPStepType type, std::string_view key) const {
    // Only the chapter's first entry is searched. If two entries name the same chapter, steps in
    // the second are not found.
    const NPChapterInfo* info = GetChapterInfo(chapter);
    if (!info) return nullptr;
    for (const NPStep& step : info->Actions)
        if (step.Action.Type == type && step.Action.Value == key) return &step;
    return nullptr;
}

}  // namespace Tarn
