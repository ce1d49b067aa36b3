/*
 * Keeps the puzzle rows in two layers: constant defaults made in the constructor, and a live table
 * that Init clones from them. The public reads and writes call Init(false) first, so the first use
 * builds the table without any set-up call. Writes funnel through CheckAndSetValue, which edits
 * the live row and then raises the event. A rebuild is announced on m_onRebuild instead, and Init
 * itself raises no DatatableEvent.
 */
#include "game/Datatable/DatatableManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Datatable {

DatatableManager::DatatableManager() {
    auto row = [this](auto&&... args) {
        m_infos.push_back(std::make_shared<const DatatableInfo>(std::forward<decltype(args)>(args)...));
    };
    row("Clock_Hour", 2.0f);
    row("Clock_Minute", 30.0f);
    row("Puzzle_EatMeal_Sandwitch", "Original");  // MealState.Original
    row("Puzzle_EatMeal_Coffee", "Original");
    row("DryBoxInterlayerLock", std::make_shared<std::vector<bool>>(32, false));
    row("Astrolabe_Month", 1.0f);
    row("Astrolabe_Date", 1.0f);
    row("StarrySkyCompass_Shell", false);
    for (const char* key : {"CampingBoxLock_SwitchA", "CampingBoxLock_SwitchB", "CampingBoxLock_SwitchC",
                            "CampingBoxLock_SwitchD", "CampingBoxLock_SwitchE"})
        row(key, 0.0f);
}

void DatatableManager::Init(bool isForceReload) {
    if (m_datatable && !isForceReload) return;
    std::vector<std::shared_ptr<DatatableInfo>> rows;
    // Cloning keeps play from changing the defaults, including the 32-element array, so a forced
    // reload starts from the same values again.
    for (const auto& info : m_infos) rows.push_back(std::make_shared<DatatableInfo>(info->Clone()));
    for (const auto& flag : Engine::EnumEntries<UI::GamepadFlagNames>())
        rows.push_back(std::make_shared<DatatableInfo>(std::string(flag.name), false));

    // Filled aside and moved in at the end, so a throw on a duplicate leaves m_datatable
    // untouched.
    Table table;
    for (auto& row : rows) {
        // The size before the push is the row's coming position: after the 13 defaults, the first
        // gamepad flag is stored under index 13.
        if (!table.index.emplace(row->Key, table.rows.size()).second)
            throw Engine::ArgumentException(
                Engine::Format("An item with the same key has already been added. Key: {0}", row->Key));
        table.rows.push_back(std::move(row));
    }
    m_datatable = std::move(table);
    // Sent once the new table is in place, so a subscriber that calls GetValue reads it and starts
    // no second build.
    m_onRebuild.OnNext(this);
}

std::vector<std::string> DatatableManager::GetKeys(bool isNoKey) {
    Init(false);
    std::vector<std::string> keys;
    if (isNoKey) keys.emplace_back(NO_KEY);
    for (const auto& row : m_datatable->rows) keys.push_back(row->Key);
    return keys;
}

// Returns a pointer into the rows vector so that SetValue can swap a whole row. It is valid only
// until the next rebuild, and m_datatable must already hold a table.
std::shared_ptr<DatatableInfo>* DatatableManager::Find(std::string_view key) {
    auto it = m_datatable->index.find(key);
    return it == m_datatable->index.end() ? nullptr : &m_datatable->rows[it->second];
}

std::shared_ptr<DatatableInfo> DatatableManager::GetValue(std::string_view key) {
    Init(false);
    auto* row = Find(key);
    return row ? *row : nullptr;
}

void DatatableManager::CheckAndSetValue(std::string_view key,
                                        const std::function<void(DatatableInfo&)>& action) {
    Init(false);
    auto* row = Find(key);
    if (!row) return;
    // The row is null if SetValue stored a null pointer; the action is then skipped and the event
    // carries a null Info.
    if (action && *row) action(**row);
    // The live row of the key after the change; a handler may rebuild the table meanwhile.
    Utilities::DomainEvents::Raise(std::make_shared<DatatableEvent>(*row));
}

void DatatableManager::SetValue(std::string_view key, std::shared_ptr<DatatableInfo> value) {
    Init(false);
    // Replaces the row object, so a pointer taken earlier from GetValue keeps the old row. The
    // index goes on using key, whatever Key the new row holds.
    if (auto* row = Find(key)) *row = std::move(value);
    CheckAndSetValue(key, nullptr);
}

void DatatableManager::SetValue(std::string_view key, float value) {
    CheckAndSetValue(key, [value](DatatableInfo& row) { row.FloatValue = value; });
}

void DatatableManager::SetValue(std::string_view key, std::string value) {
    // Capture by reference is enough because the action runs at most once, before CheckAndSetValue
    // returns.
    CheckAndSetValue(key, [&value](DatatableInfo& row) { row.StringValue = std::move(value); });
}

void DatatableManager::SetValue(std::string_view key, DatatableInfo::BoolArrayRef value) {
    CheckAndSetValue(key, [&value](DatatableInfo& row) { row.BoolArray = std::move(value); });
}

void DatatableManager::SetValue(UI::GamepadFlagNames name, bool value) {
    SetValue(Engine::EnumToString(name), value);
}

void DatatableManager::SetValue(std::string_view key, bool value) {
    CheckAndSetValue(key, [value](DatatableInfo& row) { row.BoolValue = value; });
}

}  // namespace Tarn::Datatable
