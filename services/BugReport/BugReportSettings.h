#pragma once
// Where bug reports go: the spreadsheet web app's host, the two deployments and the sheet. The
// host is empty in the demo pack, so nothing is ever posted from it; none of these is logged.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/net/WebOptions.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::BugReport {

class BugReportSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BugReportSettings"; }

    std::string host;  // "https://script.example.com"; empty: no report is sent
    std::string imageUploadDeploymentId =
        "Rt4pLm9QxZ2vWc7NsB3kHd6FyJ1gTe5UaP8oIr0EwQ2lKj7MhXn4Vb9CsD6fGt3YuA1zLq5Wx8";
    std::string reportDeploymentId =
        "Pm6tGx2LqN9wBc4ZvR7kFs1HdJ8yTn3XaE5oWi0UgM6rKz2QbV9lCp4SjY7fDh1eLu3AtN8w";
    std::string sheetId = "1QmTzeKWpox7r84Hyuf2d-9LA-3NbV605kPcJtfWEn3m";
    std::string sheetName = "Bug Report New";

    std::string ImageUploadApi() const { return host + "/macros/s/" + imageUploadDeploymentId + "/exec"; }
    std::string ReportApi() const { return host + "/macros/s/" + reportDeploymentId + "/exec"; }

    // Tests point the posts at their own server.
    Engine::WebOptions webOptions;

    static void Reflect(Engine::TypeBuilder<BugReportSettings>& t);
};

inline const Engine::AutoRegister<BugReportSettings> kBugReportSettingsType;

}  // namespace Tarn::BugReport
