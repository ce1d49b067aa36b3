#pragma once
// The shared state of puzzles and scene objects while a chapter is played (clock hands, dials,
// switches, meal stages, lock buttons, gamepad hint flags): a table of rows built from the
// default rows, changed only through SetValue, each change announced with a DatatableEvent.
// Never saved; the flow rebuilds it (Init(true)) at every chapter entry.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "framework/Utilities/Singleton.h"
#include "game/Datatable/DatatableInfo.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"

namespace Tarn::Datatable {

class DatatableManager : public Basalt::Singleton<DatatableManager> {
public:
    static constexpr std::string_view NO_KEY = "<NoKey>";

    // The default rows, in table order; never changed.
    const std::vector<std::shared_ptr<const DatatableInfo>>& Infos() const { return m_infos; }

    // Builds the live table from fresh copies of the defaults plus one false row per gamepad flag,
    // unless it exists and the call is not forced. Throws Engine::ArgumentException on a
    // duplicate key; the previous table then stays.
    void Init(bool isForceReload);
    // Emits the manager after every build of the live table.
    Engine::Rx::Observable<DatatableManager*> OnRebuild() const { return m_onRebuild.AsObservable(); }

    // The keys in table order, "<NoKey>" first when asked.
    std::vector<std::string> GetKeys(bool isNoKey);
    // The live row itself (not a copy), or null for an unknown key.
    std::shared_ptr<DatatableInfo> GetValue(std::string_view key);

    // Every SetValue ignores an unknown key (no row made, no event) and otherwise raises one
    // DatatableEvent carrying the live row after the change.
    void SetValue(std::string_view key, std::shared_ptr<DatatableInfo> value);
    void SetValue(std::string_view key, float value);
    void SetValue(std::string_view key, std::string value);
    void SetValue(std::string_view key, const char* value) { SetValue(key, std::string(value)); }
    template <Engine::RegisteredEnum E>
    void SetValue(std::string_view key, E value) {
        CheckAndSetValue(key, [value](DatatableInfo& row) { row.SetEnumValue(value); });
    }
    // The row's array becomes this very array (no copy).
    void SetValue(std::string_view key, DatatableInfo::BoolArrayRef value);
    void SetValue(UI::GamepadFlagNames name, bool value);
    void SetValue(std::string_view key, bool value);

    void CheckAndSetValue(std::string_view key, const std::function<void(DatatableInfo&)>& action);

private:
    friend class Basalt::Singleton<DatatableManager>;
    DatatableManager();

    struct Table {
        std::vector<std::shared_ptr<DatatableInfo>> rows;  // table order
        std::map<std::string, size_t, std::less<>> index;
    };
    std::shared_ptr<DatatableInfo>* Find(std::string_view key);

    std::vector<std::shared_ptr<const DatatableInfo>> m_infos;
    std::optional<Table> m_datatable;
    Engine::Rx::Subject<DatatableManager*> m_onRebuild;
};

}  // namespace Tarn::Datatable
