#pragma once
// The settings asset of a desktop store's online-services SDK. Nothing in this build reads it,
// and the client fields stay empty in the pack: they are a deployment's, never the code's.
#include <string>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::ThirdParty::ClientSDK {

class EpicSdkSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "EpicSdkSetting"; }

    std::string m_ProductName = "Tarn";
    std::string m_ProductVersion = "1.0";
    std::string m_ProductId;
    std::string m_SandboxId;
    std::string m_DeploymentId;
    std::string m_ClientId;
    std::string m_ClientSecret;

    static void Reflect(Engine::TypeBuilder<EpicSdkSetting>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("m_ProductName", &EpicSdkSetting::m_ProductName);
        t.Field("m_ProductVersion", &EpicSdkSetting::m_ProductVersion);
        t.Field("m_ProductId", &EpicSdkSetting::m_ProductId);
        t.Field("m_SandboxId", &EpicSdkSetting::m_SandboxId);
        t.Field("m_DeploymentId", &EpicSdkSetting::m_DeploymentId);
        t.Field("m_ClientId", &EpicSdkSetting::m_ClientId);
        t.Field("m_ClientSecret", &EpicSdkSetting::m_ClientSecret);
    }
};

inline const Engine::AutoRegister<EpicSdkSetting> kEpicSdkSettingType;

}  // namespace Tarn::ThirdParty::ClientSDK
