/*
 * Answers the logger's questions about a filter number and edits and stores the table behind the
 * answers. Reads go through the lookup map while saving walks the list, so SetInfo has to keep
 * both in step. The setters change memory first and then, unless told not to, write the whole
 * table to the device cache.
 */
#include "framework/Logger/LoggerSettings.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/Logger/Logger.h"
#include "framework/Utilities/DeviceCache.h"

namespace Basalt {

bool LoggerSettings::IsEnabled(int filter) {
    if (!OverrideEnabled) return false;
    return GetInfo(filter)->Enabled;
}

std::string LoggerSettings::GetColorHex(int filter) {
    // The engine's 8-bit colour: channels clamped, scaled and rounded.
    const Engine::Color32 c = GetInfo(filter)->Color;
    // Two upper-case hex digits per channel, alpha last: the default white gives #FFFFFFFF.
    return Engine::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

int LoggerSettings::GetFontSize() {
    return FontSize;
}

std::shared_ptr<LoggerSettings::Info> LoggerSettings::GetInfo(int filter) {
    auto it = m_infoDict.find(filter);
    if (it != m_infoDict.end()) return it->second;
    // Whoever changes this new entry must hand it to SetInfo, as SetEnabled does, or the change is
    // lost.
    return std::make_shared<Info>(filter);
}

void LoggerSettings::SetInfo(std::shared_ptr<Info> info, bool saveToCache) {
    auto same = std::find_if(m_infos.begin(), m_infos.end(),
                             [&](const std::shared_ptr<Info>& e) { return e->Filter() == info->Filter(); });
    if (same == m_infos.end()) {
        m_infos.push_back(info);
        m_infoDict.try_emplace(info->Filter(), info);
    } else {
        *same = info;
        if (auto it = m_infoDict.find(info->Filter()); it != m_infoDict.end()) it->second = info;
    }
    if (saveToCache) SaveFilter();
}

void LoggerSettings::SetEnabled(int filter, bool enabled, bool saveToCache) {
    auto info = GetInfo(filter);
    info->Enabled = enabled;
    SetInfo(info, saveToCache);
}

void LoggerSettings::SetEnabled(bool enabled, bool saveToCache) {
    // Saving is off for the single entries, so the bulk change costs one cache write at the end.
    for (const auto& group : GroupModels)
        for (const auto& [filter, name] : group.Fields) SetEnabled(filter, enabled, false);
    if (saveToCache) SaveFilter();
}

void LoggerSettings::ClearInfos() {
    m_infos.clear();
}

void LoggerSettings::Setup() {
    OverrideEnabled = false;
    LoadFilter();
    Logger::Init(I());
}

void LoggerSettings::OnEnable() {
    m_infoDict.clear();
    for (const auto& info : m_infos) m_infoDict.try_emplace(info->Filter(), info);
}

void LoggerSettings::SaveFilter() {
    FilterSet set;
    // Makes the list present even with no entries: an empty array loads back as an empty table,
    // while a null one is ignored by LoadFilter.
    set.Infos.emplace();
    for (const auto& info : m_infos) set.Infos->push_back(*info);
    DeviceCache::Set(GameCacheKey, set);
}

void LoggerSettings::LoadFilter() {
    FilterSet set = DeviceCache::Get<FilterSet>(GameCacheKey);
    // With no stored list, the entries already in memory stay.
    if (!set.Infos) return;
    m_infos.clear();
    for (const auto& info : *set.Infos) m_infos.push_back(std::make_shared<Info>(info));
}

void LoggerSettings::LogGroupModel::AddFields(const std::vector<FieldDescription>& fields) {
    for (const auto& field : fields) {
        if (!field.IsStatic || !field.IntValue) continue;
        // Constants sharing a number give one row, named after the first: A = 3 followed by B = 3
        // keeps only (3, A).
        bool known = std::any_of(Fields.begin(), Fields.end(),
                                 [&](const auto& f) { return f.first == *field.IntValue; });
        if (!known) Fields.emplace_back(*field.IntValue, field.Name);
    }
}

}  // namespace Basalt
