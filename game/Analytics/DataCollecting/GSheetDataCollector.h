#pragma once
// Posts rows to a spreadsheet web app: a form with the spreadsheet id, the sheet name, the
// device's name, the sender's message and up to three values. The ids are deployment settings
// (empty in the pack): they travel only in the request and are never written to the log. No
// build environment creates this collector.
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/net/WebOptions.h"
#include "engine/reflection/Reflection.h"
#include "game/Analytics/DataCollecting/DataCollectorBase.h"

namespace Tarn::Analytics {

class GSheetCollectorSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GSheetCollectorSetting"; }

    // The web app's host, "https://script.google.com" unless the deployment says otherwise.
    std::string Host = "https://script.google.com";
    // The spreadsheet (44 characters) and the web app's deployment (72 characters).
    std::string SpreadsheetId;
    std::string DeploymentId;

    static void Reflect(Engine::TypeBuilder<GSheetCollectorSetting>& t);
};

class GSheetDataCollector : public DataCollectorBase {
public:
    explicit GSheetDataCollector(std::shared_ptr<const GSheetCollectorSetting> setting,
                                 Engine::WebOptions options = {});

    void Init() override {}
    // sheetName, header, values.
    Engine::Task<void> SendData(const std::string& actionName, const std::string& title,
                                const std::vector<std::string>& val) override;
    // A row of the sheet "CustomEvents": the action and the number.
    Engine::Task<void> SendData(const std::string& actionName, float val) override;

    // "<host>/macros/s/<deployment id>/exec".
    std::string Endpoint() const;

private:
    Engine::Task<void> Post(std::string sheetName, std::string message, std::vector<std::string> values);

    std::shared_ptr<const GSheetCollectorSetting> m_setting;
    Engine::WebOptions m_options;
};

}  // namespace Tarn::Analytics
