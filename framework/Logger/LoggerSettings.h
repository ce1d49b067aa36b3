#pragma once
// Logger settings with a per-filter table (enabled flag and colour) that can be kept on the
// device under "Logger.Filter". Entries are shared between the list and its lookup, so a change
// through one is seen through the other; the lookup is rebuilt only by OnEnable.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "framework/Logger/ILoggerSettings.h"
#include "framework/Utilities/ScriptableSingleton.h"

namespace Basalt {

class LoggerSettings : public BasaltScriptableSingleton<LoggerSettings>, public ILoggerSettings {
public:
    static constexpr std::string_view GameCacheKey = "Logger.Filter";

    std::string_view GetTypeName() const override { return "LoggerSettings"; }

    struct Info {
        int m_filter = 0;
        Engine::Color Color{1, 1, 1, 1};
        bool Enabled = false;

        Info() = default;
        explicit Info(int filter) : m_filter(filter) {}
        int Filter() const { return m_filter; }
    };

    struct FilterSet {
        std::optional<std::vector<Info>> Infos;
    };

    // A static field of a constants class, as AddFields reads it.
    struct FieldDescription {
        std::string Name;
        bool IsStatic = true;
        std::optional<int> IntValue;  // empty when the field does not hold an int
    };

    struct LogGroupModel {
        std::string LogGroup;
        std::string LogTypeName;
        // Filter number -> name of the constant holding it, in the order added.
        std::vector<std::pair<int, std::string>> Fields;

        void AddFields(const std::vector<FieldDescription>& fields);
    };

    int FontSize = 14;
    std::vector<LogGroupModel> GroupModels;
    bool OverrideEnabled = true;

    // The serialised filter table, as the settings asset holds it.
    std::vector<std::shared_ptr<Info>>& Infos() { return m_infos; }

    bool IsEnabled(int filter) override;
    std::string GetColorHex(int filter) override;
    int GetFontSize() override;

    // The entry for `filter`, or a fresh white, disabled one that is not stored.
    std::shared_ptr<Info> GetInfo(int filter);
    void SetInfo(std::shared_ptr<Info> info, bool saveToCache = true);
    void SetEnabled(int filter, bool enabled, bool saveToCache = true);
    // Every filter of every group model.
    void SetEnabled(bool enabled, bool saveToCache = true);
    void ClearInfos();
    // Loads the stored table and installs the settings singleton in the logger (when there is
    // one). Turns OverrideEnabled off, so afterwards every filter reads as disabled.
    void Setup();

    // The engine's notification when the asset is loaded: rebuilds the lookup from the list.
    void OnEnable();

private:
    void SaveFilter();
    void LoadFilter();

    std::vector<std::shared_ptr<Info>> m_infos;
    std::map<int, std::shared_ptr<Info>> m_infoDict;
};

// The stored form: {"Infos":[{"m_filter":1,"Color":{"r":..,"g":..,"b":..,"a":..},"Enabled":true}]}.
template <class Json>
void to_json(Json& j, const LoggerSettings::Info& info) {
    j = Json::object();
    j["m_filter"] = info.m_filter;
    Json color = Json::object();
    color["r"] = info.Color.r;
    color["g"] = info.Color.g;
    color["b"] = info.Color.b;
    color["a"] = info.Color.a;
    j["Color"] = std::move(color);
    j["Enabled"] = info.Enabled;
}

template <class Json>
void from_json(const Json& j, LoggerSettings::Info& info) {
    info = LoggerSettings::Info();
    if (auto it = j.find("m_filter"); it != j.end()) info.m_filter = it->template get<int>();
    if (auto it = j.find("Color"); it != j.end()) {
        for (auto [key, channel] : {std::pair{"r", &info.Color.r}, std::pair{"g", &info.Color.g},
                                    std::pair{"b", &info.Color.b}, std::pair{"a", &info.Color.a}})
            if (auto c = it->find(key); c != it->end()) *channel = c->template get<float>();
    }
    if (auto it = j.find("Enabled"); it != j.end()) info.Enabled = it->template get<bool>();
}

template <class Json>
void to_json(Json& j, const LoggerSettings::FilterSet& set) {
    j = Json::object();
    j["Infos"] = set.Infos ? Json(*set.Infos) : Json(nullptr);
}

template <class Json>
void from_json(const Json& j, LoggerSettings::FilterSet& set) {
    set.Infos.reset();
    if (auto it = j.find("Infos"); it != j.end() && !it->is_null())
        set.Infos = it->template get<std::vector<LoggerSettings::Info>>();
}

}  // namespace Basalt
